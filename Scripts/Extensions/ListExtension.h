#pragma once

#include "Engine/Core/Random.h"

#include <stdexcept>
#include <vector>

namespace Borvane::ListExtension {

/// Any element, each as likely as the others. Throws for an empty list.
template <class T>
T Random(std::vector<T>& list, bool remove = false) {
    if (list.empty()) throw std::out_of_range("There is nothing to choose from in an empty list");
    const auto place = list.begin() + Engine::Random::Integer(0, static_cast<int>(list.size()) - 1);
    T chosen = *place;
    if (remove) list.erase(place);
    return chosen;
}

} // namespace Borvane::ListExtension
