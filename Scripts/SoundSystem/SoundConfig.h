#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Scripts/Namespace.h"

namespace Borvane {

enum class eSoundType : std::uint8_t { SFX, BGM };

/// How one sound is played.
struct AudioConfig {
    static void Describe(TypeBuilder<AudioConfig>& type) {
        type.Field("soundType", &AudioConfig::soundType)
            .Field("audioClip", &AudioConfig::audioClip)
            .Field("volume", &AudioConfig::volume)
            .Field("basePitch", &AudioConfig::basePitch)
            .Field("randomPitchOffset", &AudioConfig::randomPitchOffset)
            .Field("loop", &AudioConfig::loop);
    }

    eSoundType soundType = eSoundType::SFX;
    Asset<AudioClip> audioClip;
    float volume = 1;
    float basePitch = 1;
    /// How far the pitch may stray either way, each time.
    float randomPitchOffset = 0.1f;
    bool loop = false;
};

/// The game's sounds, by name.
struct SoundConfig {
    static void Describe(TypeBuilder<SoundConfig>& type) { type.Field("sounds", &SoundConfig::sounds); }

    /// Null when there is no such sound.
    const AudioConfig* GetAudio(std::string_view name) const {
        const auto found = sounds.find(name);
        return found == sounds.end() ? nullptr : &found->second;
    }

    std::map<std::string, AudioConfig, std::less<>> sounds;
};

} // namespace Borvane
