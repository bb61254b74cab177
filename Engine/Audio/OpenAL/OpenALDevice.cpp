/*
 * Plays clips through OpenAL by pairing a buffer, which holds a clip's samples, with a source,
 * which is one voice. Play fills the buffer on a clip's first use and shares it among later
 * voices, while every voice gets a source of its own. The context has to be current for all of
 * these calls, so it is made first and goes last.
 */
#include "Engine/Audio/OpenAL/OpenALDevice.h"

#include "Engine/Core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

/// The sound systems that OpenAL tries each complain on standard error, and have no common way to turn that off.
class MutedStandardError {
public:
    MutedStandardError() {
        // Standard error may be closed already, and then there is nothing to mute or restore.
        if (saved < 0) return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

    ~MutedStandardError() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    // A duplicate of the real standard error, taken before the constructor's body redirects it, so
    // that the destructor can put it back.
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace

class OpenALDevice::Context {
public:
    Context(ALCdevice* opened, std::vector<int> attributes) : device(opened, alcCloseDevice) {
        // Nothing has a place in space, so headphones need no filter that would colour the sound.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) handle = alcCreateContext(device.get(), attributes.data());
        // Covers a null device as well as a refused context. The device member still closes an
        // opened device when this throws.
        if (!handle) throw std::runtime_error("There is no sound device");
        alcMakeContextCurrent(handle);
    }

    ~Context() {
        // A context must not be current while it is destroyed. The device closes after this body,
        // as a member.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(handle);
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    ALCcontext* handle = nullptr;
};

class OpenALDevice::Buffer {
public:
    explicit Buffer(const AudioClip& clip) {
        const std::vector<std::int16_t> samples = clip.ReadSamples();
        alGenBuffers(1, &name);
        // OpenAL copies the samples, so the vector may go at the end of the constructor.
        alBufferData(name, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.SampleRate());
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALint Name() const { return static_cast<ALint>(name); }

private:
    ALuint name = 0;
};

class OpenALDevice::Source final : public Voice {
public:
    Source(ALuint name, std::shared_ptr<Buffer> samples, double position, const Settings& settings)
        : name(name), buffer(std::move(samples)) {
        alSourcei(name, AL_BUFFER, buffer->Name());
        // The offset and settings are in place before playback starts, so nothing is heard from
        // the wrong position or at the default volume.
        alSourcef(name, AL_SEC_OFFSET, static_cast<float>(position));
        Apply(settings);
        alSourcePlay(name);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    // The source goes before its hold on the buffer is released, since OpenAL refuses to delete a
    // buffer that a source still uses.
    ~Source() override { alDeleteSources(1, &name); }

    void Apply(const Settings& settings) override {
        alSourcef(name, AL_GAIN, settings.volume);
        alSourcef(name, AL_PITCH, settings.pitch);
        alSourcei(name, AL_LOOPING, settings.loop);
    }

private:
    ALuint name;
    std::shared_ptr<Buffer> buffer;
};

std::unique_ptr<AudioDevice> OpenALDevice::OpenSpeakers() {
    try {
        const MutedStandardError muted;
        return std::unique_ptr<AudioDevice>(new OpenALDevice(alcOpenDevice(nullptr), {}));
    } catch (const std::runtime_error& error) {
        // Leaving the try block has already restored standard error by now.
        Log::Warning("{}: running without sound", error.what());
        return nullptr;
    }
}

OpenALDevice::OpenALDevice(void* opened, std::vector<int> attributes)
    : context(std::make_unique<Context>(static_cast<ALCdevice*>(opened), std::move(attributes))) {}

// Members go in reverse order, so the buffers are deleted while the context still exists. Voices
// must be gone by then too.
OpenALDevice::~OpenALDevice() = default;

std::unique_ptr<Voice> OpenALDevice::Play(const Asset<AudioClip>& clip, double position,
                                          const Voice::Settings& settings) {
    // Forgets the buffers of clips that no longer exist. A voice still playing one keeps it alive
    // through its own pointer.
    std::erase_if(buffers, [](const auto& entry) { return entry.first.expired(); });
    std::shared_ptr<Buffer>& buffer = buffers[clip];
    // If reading the clip throws, the map keeps an empty pointer, and the next play tries again.
    if (!buffer) buffer = std::make_shared<Buffer>(*clip);

    ALuint name = 0;
    alGenSources(1, &name);
    // The name stays 0 when OpenAL has no source left to give.
    return name == 0 ? nullptr : std::make_unique<Source>(name, buffer, position, settings);
}

} // namespace Engine
