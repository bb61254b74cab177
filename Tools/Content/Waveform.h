#pragma once

#include "Tools/Content/Files.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Content {

/// Mono sound. Full scale is 1, and levels are in decibels relative to it.
class Waveform {
public:
    /// The rate of every sound that the game loads.
    static constexpr int GameRate = 44100;

    explicit Waveform(int rate = GameRate) : rate(rate) {}

    /// Reads 32-bit floats without a header, and averages the channels.
    static Waveform LoadRaw(const Path& file, int rate, int channels = 1);
    void SaveRaw(const Path& file) const;

    /// The bytes of a 16-bit WAV file. Throws if a sample would clip.
    std::string Wav() const;

    void Mix(const Waveform& other, double startSeconds);

    /// Cuts to the length and adds what rang on beyond it to the start, as it sounds when played round and round.
    void FoldIntoLoop(double seconds);

    /// Drops what is too faint to hear from both ends, and fades the end out.
    void Trim();

    /// Amplifies until the loudest tenth of a second has this RMS level. Throws if there is only silence.
    void SetLoudness(double decibels);

private:
    std::size_t SamplesIn(double seconds) const;

    int rate;
    std::vector<float> samples;
};

} // namespace Content
