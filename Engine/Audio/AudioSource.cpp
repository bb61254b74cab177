/*
 * Works out where a clip stands from a marked position, the real time since that mark and the
 * pitch, without asking the device. Starting, pausing and changing a setting each set a new mark,
 * and the voice merely follows along. A source therefore advances even when it has no voice.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// What every device can play.
constexpr float LowestPitch = 0.01f, HighestPitch = 10;

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    if (value == clip) return;
    // Stopping first matters when the new clip is null: IsPlaying reads the clip's length while
    // the state is Playing.
    Stop();
    clip = std::move(value);
}

void AudioSource::Play() {
    if (clip && IsRunning()) StartAt(state == State::Paused ? markedPosition : 0);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Must come before the state changes, because a paused source reports the old mark instead of
    // the time played since.
    Mark();
    state = State::Paused;
    voice.reset();
}

void AudioSource::UnPause() {
    if (state == State::Paused) Play();
}

void AudioSource::Stop() {
    state = State::Stopped;
    voice.reset();
}

bool AudioSource::IsPlaying() const {
    return state == State::Playing && (loop || Progress() < clip->Length());
}

double AudioSource::Position() const {
    if (state == State::Paused) return markedPosition;
    // A looping clip of 5 seconds with a progress of 12 stands at 2.
    return IsPlaying() ? std::fmod(Progress(), clip->Length()) : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::StartAt(double position) {
    voice.reset();
    state = State::Playing;
    markedPosition = position;
    markedTime = Time::Now(TimeBase::Real);
    // A file that has gone missing costs the sound, not the flow that asked for it.
    if (AudioDevice* device = Audio::Device()) Guarded([&] { voice = device->Play(clip, position, Settings()); });
}

void AudioSource::Mark() {
    // A clip that ran out is still in state Playing. Without this, switching on the loop
    // afterwards would bring it back to life.
    if (state == State::Playing && !IsPlaying()) state = State::Stopped;
    markedPosition = Position();
    markedTime = Time::Now(TimeBase::Real);
}

double AudioSource::Progress() const {
    // Marked at 2 seconds, with pitch 2, the clip is at 8 after 3 seconds.
    return markedPosition + (Time::Now(TimeBase::Real) - markedTime) * Settings().pitch;
}

Voice::Settings AudioSource::Settings() const {
    return {std::clamp(volume, 0.f, 1.f), std::clamp(pitch, LowestPitch, HighestPitch), loop};
}

} // namespace Engine
