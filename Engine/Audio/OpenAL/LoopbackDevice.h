#pragma once

#include "Engine/Audio/OpenAL/OpenALDevice.h"

namespace Engine {

/// Mixes into memory, and only when asked, so that tests can hear.
class LoopbackDevice final : public OpenALDevice {
public:
    static constexpr int SampleRate = 44'100;

    LoopbackDevice();

    /// The next so many seconds of sound, in mono.
    std::vector<float> Listen(double seconds);
};

} // namespace Engine
