#pragma once

#include "Engine/Core/Current.h"

#include <cstdint>

namespace Engine {

/// A small generator (SplitMix64) that gives the same numbers for the same seed everywhere. Not for secrets.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but not including, 1.
    float Fraction();
    /// From `min` to `max`.
    float Range(float min, float max) { return min + (max - min) * Fraction(); }
    /// From `min` to `max`, both included.
    int Integer(int min, int max);

private:
    std::uint64_t state;
};

/// The Runtime's random numbers.
class Random : public Current<Random> {
public:
    explicit Random(std::uint64_t seed) : play(seed), looks(~seed) {}

    static float Fraction() { return Get().play.Fraction(); }
    static float Range(float min, float max) { return Get().play.Range(min, max); }
    static int Integer(int min, int max) { return Get().play.Integer(min, max); }

    /// For particles and other decoration, so that what is drawn never changes how a round goes.
    static RandomStream& Cosmetic() { return Get().looks; }

private:
    RandomStream play;
    RandomStream looks;
};

} // namespace Engine
