#pragma once

namespace Borvane {

enum class ePlatformType;

/// Traits that no kind of block has at present.
namespace TofuTypeExtensions {

constexpr bool IsStackable(ePlatformType) {
    return false;
}

constexpr bool IsOverObject(ePlatformType) {
    return false;
}

constexpr bool IsUseTofuBoard(ePlatformType) {
    return false;
}

} // namespace TofuTypeExtensions
} // namespace Borvane
