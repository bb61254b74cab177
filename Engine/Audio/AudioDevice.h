#pragma once

#include "Engine/Audio/AudioClip.h"

namespace Engine {

/// One clip as it sounds. Destroying it silences it.
class Voice {
public:
    struct Settings {
        float volume;
        float pitch;
        bool loop;
    };

    virtual ~Voice() = default;

    virtual void Apply(const Settings& settings) = 0;
};

/// What makes the sound. It outlives its voices, and is only told, never asked: nothing in a game can depend on it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Starts the clip so many seconds into it. Null when the device has no voice to spare.
    virtual std::unique_ptr<Voice> Play(const Asset<AudioClip>& clip, double position,
                                        const Voice::Settings& settings) = 0;
};

} // namespace Engine
