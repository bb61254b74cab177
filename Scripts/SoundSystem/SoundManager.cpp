/*
 * Finds a sound by name and plays it on a pooled source: each effect takes a source of its own,
 * while music keeps a single one that MusicOn pauses and resumes.
 */
#include "Scripts/SoundSystem/SoundManager.h"

namespace Borvane {
namespace {

constexpr int SourcesMadeInAdvance = 10;

} // namespace

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
    type.Field("config", &SoundManager::config).Field("audioSourcePrefab", &SoundManager::audioSourcePrefab);
}

void SoundManager::OnCreate() {
    if (audioSourcePrefab) audioSources = ObjectPool::CachePool(*audioSourcePrefab, SourcesMadeInAdvance);
}

void SoundManager::PlaySound(std::string_view name) {
    const AudioConfig* sound = config ? config->GetAudio(name) : nullptr;
    if (!sound) return;

    if (sound->soundType == eSoundType::BGM) {
        if (!musicAudio) musicAudio = audioSources->GetObject<PooledAudioSource>();
        // Even with music off this sets the clip, so that a later MusicOn(true) has a piece to
        // start.
        musicAudio->Play(*sound, musicOn);
    } else if (soundOn) {
        audioSources->GetObject<PooledAudioSource>()->Play(*sound, true);
    }
}

void SoundManager::MusicOn(bool isOn) {
    musicOn = isOn;
    if (!musicAudio) return;
    if (isOn)
        musicAudio->Resume();
    else
        musicAudio->Stop();
}

} // namespace Borvane
