#include "Scripts/SoundSystem/PooledAudioSource.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Scripts/SoundSystem/SoundConfig.h"

namespace Borvane {
namespace {

/// The seconds that a source is kept beyond its clip's length, which a lower pitch stretches.
constexpr float ReturnDelay = 0.5f;

} // namespace

void PooledAudioSource::Describe(TypeBuilder<PooledAudioSource>& type) {
    type.Field("audioSource", &PooledAudioSource::audioSource);
}

AudioSource& PooledAudioSource::Play(const AudioConfig& audioConfig, bool playImmediately) {
    AudioSource& source = *audioSource;
    const Asset<AudioClip>& clip = audioConfig.audioClip;
    const bool isMusic = audioConfig.soundType == eSoundType::BGM;
    if (isMusic && source.IsPlaying() && source.Clip() == clip) return source;

    const float offset = audioConfig.randomPitchOffset;
    source.SetPlayOnEnable(!isMusic);
    source.SetClip(clip);
    source.SetVolume(audioConfig.volume);
    source.SetPitch(audioConfig.basePitch + Random::Cosmetic().Range(-offset, offset));
    source.SetLoop(audioConfig.loop);
    if (playImmediately) source.Play();

    if (!isMusic && !audioConfig.loop)
        Tweens::DelayedCall((clip ? clip->Length() : 0) + ReturnDelay, {this, &PooledAudioSource::StopUse});
    return source;
}

void PooledAudioSource::Resume() {
    if (!audioSource->IsPlaying()) audioSource->Play();
}

void PooledAudioSource::Stop() {
    audioSource->Pause();
}

void PooledAudioSource::StopUse() {
    // With its clip, the source would start that again on being taken from the pool.
    audioSource->SetClip(nullptr);
    ReturnToPool();
}

} // namespace Borvane
