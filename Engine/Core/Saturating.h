#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Engine {

/// A sum that stops at the ends of the range instead of overflowing.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

} // namespace Engine
