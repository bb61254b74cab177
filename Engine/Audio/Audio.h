#pragma once

#include "Engine/Core/Current.h"

namespace Engine {

class AudioDevice;

/// Where audio sources find the Runtime's device.
class Audio : public Current<Audio> {
public:
    explicit Audio(AudioDevice* device) : device(device) {}

    /// Null when the app runs silently.
    static AudioDevice* Device() { return Get().device; }

private:
    AudioDevice* device;
};

void RegisterAudioComponents();

} // namespace Engine
