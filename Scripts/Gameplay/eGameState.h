#pragma once

#include <cstdint>

namespace Borvane {

/// Where a round stands. Some values are kept for the records that name them, though nothing enters them.
enum class eGameState : std::uint8_t {
    None = 0,
    Waiting = 1,
    Jumping = 2,
    Continue = 3,
    RocketContinue = 4,
    EndRocketContinue = 5,
    ShieldContinue = 6,
    Rocket = 7,
    EndRocket = 8,
    Result = 9,
    Clear = 10,
};

/// How a character came down on a block.
enum class eLandingType { Just = 1, Center, Left, Right };

} // namespace Borvane
