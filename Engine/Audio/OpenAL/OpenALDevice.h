#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Current.h"

#include <map>

namespace Engine {

/// Sound through OpenAL, which has one context at a time.
class OpenALDevice : public AudioDevice, Current<OpenALDevice> {
public:
    /// Null, with one line in the log, when the machine has no sound device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();

    ~OpenALDevice() override;

    std::unique_ptr<Voice> Play(const Asset<AudioClip>& clip, double position,
                                const Voice::Settings& settings) override;

protected:
    /// Takes over an opened ALCdevice. Throws when that is null, or does not work with these attributes.
    OpenALDevice(void* opened, std::vector<int> attributes);

private:
    class Buffer;
    class Context;
    class Source;

    std::unique_ptr<Context> context;
    /// A clip's samples are kept from its first play for as long as the clip lives.
    std::map<std::weak_ptr<AudioClip>, std::shared_ptr<Buffer>, std::owner_less<>> buffers;
};

} // namespace Engine
