/*
 * Draws floats and bounded integers from one 64-bit state, which each draw advances once.
 */
#include "Engine/Core/Random.h"

namespace Engine {

std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Fraction() {
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return static_cast<float>(Bits() >> 40) / (1 << 24);
}

int RandomStream::Integer(int min, int max) {
    if (max < min) throw std::invalid_argument("A random number cannot be drawn from an empty range");
    // In 64 bits, even the full int range cannot overflow.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

} // namespace Engine
