#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace Ravlo {

/// A sample of the game data that a game might keep in its account. Nothing reads it.
struct DataManager {
    std::string ToString() const {
        return fmt::format("name = {0}, coin = {1}, exp = {2}, level = {3}", name, coin, exp, level);
    }

    std::string name;
    std::int64_t coin = 0;
    int exp = 0;
    int level = 0;
};

} // namespace Ravlo
