/*
 * Checks a WAV file's layout once and remembers where its samples lie, so that they can be fetched
 * later. The constructor walks the chunks up to "data", picking up the channels and sample rate
 * from "fmt " on the way. ReadSamples opens the file anew and relies on the offset and frame count
 * found then. Checks go through Require, which throws with the file's name.
 */
#include "Engine/Audio/AudioClip.h"

#include <fmt/core.h>

#include <bit>
#include <fstream>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "A WAV file's numbers are read as they are stored");

constexpr std::uint32_t HighestSampleRate = 384'000;

struct ChunkHeader {
    std::array<char, 4> name;
    std::uint32_t size;

    bool Is(std::string_view expected) const { return std::ranges::equal(name, expected); }
};

struct FormatChunk {
    static constexpr std::uint16_t Pcm = 1;

    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class T>
bool ReadRaw(std::istream& file, T* values, std::size_t count = 1) {
    // A read that comes up short sets the fail bit, so a truncated value counts as a failure.
    return !file.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(count * sizeof(T))).fail();
}

} // namespace

AudioClip::AudioClip(AssetEntry source) : entry(std::move(source)) {
    std::ifstream file(entry.Path(), std::ios::binary);
    Require(file.is_open(), "cannot be read");

    ChunkHeader chunk{};
    std::array<char, 4> form{};
    Require(ReadRaw(file, &chunk) && chunk.Is("RIFF") && ReadRaw(file, &form) && form == std::array{'W', 'A', 'V', 'E'},
            "is not a WAV file");

    while (ReadRaw(file, &chunk) && !chunk.Is("data")) {
        // A chunk of odd size is followed by one byte of padding.
        const std::streamoff next = file.tellg() + std::streamoff{chunk.size} + std::streamoff{chunk.size % 2};
        // Longer format chunks pass too: the first 16 bytes are read, and the seek below skips the
        // rest, since its target was worked out before this read moved the stream.
        if (chunk.Is("fmt ") && chunk.size >= sizeof(FormatChunk)) ReadFormat(file);
        file.seekg(next);
    }
    // The loop also ends when no further header can be read, which leaves the stream failed.
    Require(file.good(), "has no samples");
    Require(channels > 0, "has no format before its samples");

    samplesAt = file.tellg();
    // Rounds down to whole frames: 10 bytes of stereo are 5 samples, thus 2 frames. The check on
    // channels above keeps this from dividing by zero.
    frameCount = chunk.size / sizeof(std::int16_t) / channels;
    Require(frameCount > 0, "has no samples");
    Require(file.seekg(0, std::ios::end).tellg() >= samplesAt + chunk.size, "is cut short");
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    std::ifstream file(entry.Path(), std::ios::binary);
    std::vector<std::int16_t> samples(frameCount * channels);
    Require(ReadRaw(file.seekg(samplesAt), samples.data(), samples.size()), "cannot be read");
    return samples;
}

void AudioClip::ReadFormat(std::istream& file) {
    FormatChunk format{};
    Require(ReadRaw(file, &format), "is cut short");
    Require(format.encoding == FormatChunk::Pcm && format.bitsPerSample == 16, "is not 16-bit PCM");
    Require(format.channels == 1 || format.channels == 2, "is neither mono nor stereo");
    // Length divides by the rate, so zero must not pass.
    Require(format.sampleRate > 0 && format.sampleRate <= HighestSampleRate, "has an impossible sample rate");
    channels = format.channels;
    sampleRate = static_cast<int>(format.sampleRate);
}

void AudioClip::Require(bool holds, std::string_view otherwise) const {
    if (!holds) throw ContentError(fmt::format("{} {}", entry.files.front(), otherwise));
}

} // namespace Engine
