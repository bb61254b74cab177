#pragma once

#include "Engine/Assets/Assets.h"

#include <iosfwd>

namespace Engine {

/// A WAV file of 16-bit PCM, mono or stereo. Loading reads only its header: the samples stay on disk until played.
class AudioClip {
public:
    static constexpr AssetKind Kind = AssetKind::Sound;
    static Asset<AudioClip> Load(const AssetEntry& entry) { return std::make_shared<AudioClip>(entry); }

    /// Throws a ContentError that names the file when it is malformed.
    explicit AudioClip(AssetEntry entry);

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }

    /// With the channels interleaved. Each call reads the file.
    std::vector<std::int16_t> ReadSamples() const;

private:
    void ReadFormat(std::istream& file);
    void Require(bool holds, std::string_view otherwise) const;

    AssetEntry entry;
    int sampleRate = 0;
    int channels = 0;
    std::size_t frameCount = 0;
    std::streamoff samplesAt = 0;
};

} // namespace Engine
