#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays one clip at a time, and stops when it is disabled. It keeps its own time on the Runtime's real time, so it
/// behaves the same at any time scale, and with or without a device.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Another clip than the present one stops the source.
    void SetClip(Asset<AudioClip> value);

    float Volume() const { return volume; }
    /// From 0 to 1.
    void SetVolume(float value) { Change(volume, value); }
    float Pitch() const { return pitch; }
    /// Also the speed: at 2 the clip is an octave higher and half as long.
    void SetPitch(float value) { Change(pitch, value); }
    bool Loops() const { return loop; }
    void SetLoop(bool value) { Change(loop, value); }
    bool PlaysOnEnable() const { return playOnEnable; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    /// Continues a paused clip, and otherwise starts from the beginning. A source that is not running stays silent.
    void Play();
    void Pause();
    /// Continues a paused clip, and otherwise does nothing.
    void UnPause();
    void Stop();

    /// False while paused, and once the clip has ended.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when stopped.
    double Position() const;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    template <class T>
    void Change(T& setting, T value) {
        Mark();
        setting = value;
        if (voice && state == State::Playing) voice->Apply(Settings());
    }

    void StartAt(double position);
    /// Notes where the clip stands now, so that the settings can change from here on.
    void Mark();
    /// The position, were the clip endless.
    double Progress() const;
    Voice::Settings Settings() const;

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    State state = State::Stopped;
    double markedPosition = 0;
    double markedTime = 0;
    /// The device lags a little, so this is left to ring out when the clip has ended.
    std::unique_ptr<Voice> voice;
};

} // namespace Engine
