/*
 * Opens an OpenAL loopback device that renders mono floats, and pulls sound out of it on request.
 */
#include "Engine/Audio/OpenAL/LoopbackDevice.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

namespace Engine {

LoopbackDevice::LoopbackDevice()
    : OpenALDevice(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                        ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate}) {}

std::vector<float> LoopbackDevice::Listen(double seconds) {
    // Mono needs one float per frame, so half a second takes 22,050.
    std::vector<float> samples(std::lround(seconds * SampleRate));
    alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), samples.data(),
                         static_cast<int>(samples.size()));
    return samples;
}

} // namespace Engine
