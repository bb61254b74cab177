/*
 * Small helpers for comparing and resizing vectors and for reading maps with a fallback.
 */
#pragma once

#include <vector>

namespace Borvane::Utilities {

template <class T>
bool CompareArray(const std::vector<T>& a, const std::vector<T>& b) {
    return a == b;
}

// Works on its own copy: {1, 2, 3} at length 2 gives {1, 2}, and {1} at length 3 with filler 0
// gives {1, 0, 0}.
template <class T>
std::vector<T> ResizeArray(std::vector<T> array, std::size_t length, const T& filler) {
    array.resize(length, filler);
    return array;
}

// Unlike operator[], a missing key is not inserted.
template <class Map>
Map::mapped_type GetValueOrDefault(const Map& dictionary, const typename Map::key_type& key,
                                   typename Map::mapped_type fallback = {}) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? fallback : found->second;
}

} // namespace Borvane::Utilities
