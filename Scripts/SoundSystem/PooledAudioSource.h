#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Scripts/ObjectPool/PooledObject.h"

namespace Borvane {

struct AudioConfig;

/// One of the SoundManager's voices.
class PooledAudioSource final : public PooledObject {
public:
    static void Describe(TypeBuilder<PooledAudioSource>& type);

    /// Music that is playing already goes on. An effect that does not loop returns the source once it has ended.
    AudioSource& Play(const AudioConfig& audioConfig, bool playImmediately);
    void Resume();
    /// Pauses.
    void Stop();
    void StopUse();

private:
    Ref<AudioSource> audioSource;
};

} // namespace Borvane
