#pragma once

#include "Scripts/SoundSystem/PooledAudioSource.h"
#include "Scripts/SoundSystem/SoundConfig.h"
#include "Scripts/Utilities/SingletonComponent.h"

namespace Borvane {

/// Plays the game's sounds by name: effects side by side, and one piece of music at a time.
class SoundManager final : public SingletonComponent<SoundManager> {
public:
    static void Describe(TypeBuilder<SoundManager>& type);

    /// A name that the sound table lacks does nothing.
    void PlaySound(std::string_view name);

    /// Pauses the music, or goes on with the piece that was asked for last.
    void MusicOn(bool isOn);
    /// Effects that are playing finish all the same.
    void SoundOn(bool isOn) { soundOn = isOn; }

    bool musicOn = true;
    bool soundOn = true;

private:
    void OnCreate() override;

    Asset<SoundConfig> config;
    Ref<PooledAudioSource> audioSourcePrefab;
    Ref<ObjectPool> audioSources;
    Ref<PooledAudioSource> musicAudio;
};

} // namespace Borvane
