/*
 * Holds a single channel of float samples and the steps from raw audio to a 16-bit WAV file.
 * Samples may go beyond 1 while sounds are mixed, folded and scaled, because Wav is where the
 * range is checked. Times in seconds become sample counts through SamplesIn, so they depend on the
 * rate.
 */
#include "Tools/Content/Waveform.h"

#include "Tools/Content/Error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Content {
namespace {

constexpr double LoudnessSeconds = 0.1;
constexpr double FadeSeconds = 0.02;
constexpr double SilentDecibels = -80;
constexpr double FaintDecibels = -54;

// Every 20 decibels are a factor of ten in amplitude: -20 gives 0.1 and -80 gives 0.0001.
double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
    // Shifting yields the low byte first on any machine, so 16 as a 32-bit number becomes the
    // bytes 16, 0, 0, 0.
    for (std::size_t byte = 0; byte < sizeof value; ++byte) bytes += static_cast<char>(value >> (8 * byte));
}

} // namespace

Waveform Waveform::LoadRaw(const Path& file, int rate, int channels) {
    const std::string bytes = ReadFile(file);
    Waveform sound(rate);
    // Rounds down to whole frames and fills them with zeros, which the sums below build on.
    sound.samples.resize(bytes.size() / sizeof(float) / channels);
    for (std::size_t index = 0; index < sound.samples.size() * channels; ++index) {
        float sample = 0;
        std::memcpy(&sample, &bytes[index * sizeof sample], sizeof sample);
        // Stereo samples 0 and 1 both go to index 0, so 0.5 and 0.1 average to 0.3.
        sound.samples[index / channels] += sample / channels;
    }
    return sound;
}

void Waveform::SaveRaw(const Path& file) const {
    WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

std::string Waveform::Wav() const {
    constexpr std::uint16_t Pcm = 1, Channels = 1, SampleBytes = 2;
    // The RIFF size leaves out its own eight-byte header: 4 for "WAVE", 8 + 16 for the format
    // chunk and 8 for the data chunk's header make 36.
    constexpr std::uint32_t FormatBytes = 16, HeaderBytes = 36;
    const std::uint32_t dataBytes = samples.size() * SampleBytes;

    std::string wav = "RIFF";
    AppendLittleEndian(wav, HeaderBytes + dataBytes);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, FormatBytes);
    AppendLittleEndian(wav, Pcm);
    AppendLittleEndian(wav, Channels);
    AppendLittleEndian<std::uint32_t>(wav, rate);
    AppendLittleEndian<std::uint32_t>(wav, rate * SampleBytes);
    AppendLittleEndian(wav, SampleBytes);
    // The type is spelled out because the product is an int, which would be written as four bytes
    // instead of two.
    AppendLittleEndian<std::uint16_t>(wav, 8 * SampleBytes);
    wav += "data";
    AppendLittleEndian(wav, dataBytes);
    for (const float sample : samples) {
        // Below 1, a scaled sample stays within 32767 and cannot overflow.
        if (std::abs(sample) >= 1) throw Error("the sound clips: its peaks are too sharp for its loudness");
        AppendLittleEndian<std::int16_t>(wav, std::lround(sample * INT16_MAX));
    }
    return wav;
}

// Both sounds need the same rate, as samples are added one to one. The sound grows if the other
// ends later, and a gap between them is silent.
void Waveform::Mix(const Waveform& other, double startSeconds) {
    const std::size_t start = SamplesIn(startSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t index = 0; index < other.samples.size(); ++index) samples[start + index] += other.samples[index];
}

void Waveform::FoldIntoLoop(double seconds) {
    const std::size_t length = SamplesIn(seconds);
    if (length == 0) throw Error("the loop is empty");
    // The tail is laid over the start, as it would sound when the loop comes round. With a length
    // of 100, sample 250 lands on 50, so a tail longer than the loop wraps repeatedly. A sound
    // that is too short gets silence at its end instead.
    for (std::size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void Waveform::Trim() {
    const auto audible = [faint = Amplitude(FaintDecibels)](float sample) { return std::abs(sample) > faint; };
    // The base of the reverse iterator is just past the last audible sample. If none is audible,
    // the sound becomes empty and the fade has no length.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));

    const std::size_t fade = std::min(SamplesIn(FadeSeconds), samples.size());
    // Counts back from the end: the last sample is multiplied by 0 and earlier ones by ever more,
    // so the cut does not click.
    for (std::size_t left = 0; left < fade; ++left) samples.rbegin()[left] *= static_cast<float>(left) / fade;
}

void Waveform::SetLoudness(double decibels) {
    const std::size_t window = SamplesIn(LoudnessSeconds);
    const auto square = [&](std::size_t index) { return static_cast<double>(samples[index]) * samples[index]; };
    double energy = 0, most = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Keeps a running sum over one window. With a window of 100, index 100 comes in as index 0
        // drops out.
        energy += square(index) - (index >= window ? square(index - window) : 0);
        most = std::max(most, energy);
    }

    // The loudest window sets the level, so long quiet passages do not lower it. A sound shorter
    // than the window is still divided by all of it, and counts as quieter.
    const double level = std::sqrt(most / window);
    // Also stops an empty sound, whose level of 0 would make the gain infinite.
    if (level < Amplitude(SilentDecibels)) throw Error("the sound is silent");
    const double gain = Amplitude(decibels) / level;
    for (float& sample : samples) sample *= gain;
}

// Rounds to the nearest sample. The result is unsigned, so the time must not be negative.
std::size_t Waveform::SamplesIn(double seconds) const {
    return std::lround(seconds * rate);
}

} // namespace Content
