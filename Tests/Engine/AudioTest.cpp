/*
 * Plays sounds into a LoopbackDevice and checks what comes out of it. The WAV files are put
 * together in memory from chunks, with notes of known pitch, so that level and frequency show
 * which part of a clip is playing. Sounds listens to the device, while SoundTiming checks only the
 * state and position of the source, once with a device and once without. The last test opens real
 * speakers in processes of its own.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/OpenAL/LoopbackDevice.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/RuntimeTest.h"

#include <cmath>
#include <numbers>

namespace {

using namespace Engine;
using namespace Testing;

constexpr int Rate = 22'050;
constexpr double Silence = 0.001;

template <class T>
std::string Bytes(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Chunk(const std::string& name, const std::string& body) {
    // The length leaves out the padding byte that brings an odd body to an even size: "odd" is
    // stored as length 3 and four bytes.
    return name + Bytes<std::uint32_t>(body.size()) + body + std::string(body.size() % 2, '\0');
}

std::string Format(std::uint16_t channels = 1, std::uint32_t rate = Rate, std::uint16_t bits = 16) {
    // The byte rate and frame size are those of 16-bit samples whatever bits says, so a test can
    // change that one field alone.
    return Chunk("fmt ", Bytes<std::uint16_t>(1) + Bytes(channels) + Bytes(rate) + Bytes(rate * channels * 2) +
                             Bytes<std::uint16_t>(channels * 2) + Bytes(bits));
}

std::string Wav(const std::string& chunks) {
    return Chunk("RIFF", "WAVE" + chunks);
}

/// Half a second of each note.
std::string Notes(std::initializer_list<double> frequencies, int channels = 1) {
    std::string samples;
    // Samples of a frame lie side by side, and dividing i by the channels gives each of them the
    // same value.
    for (const double frequency : frequencies)
        for (int i = 0; i < Rate / 2 * channels; ++i)
            samples += Bytes<std::int16_t>(12'000 * std::sin(2 * std::numbers::pi * frequency * (i / channels) / Rate));
    // The odd-sized LIST chunk makes the reader skip a chunk it does not use, together with its
    // padding.
    return Wav(Format(channels) + Chunk("LIST", "odd") + Chunk("data", samples));
}

struct Heard {
    double level = 0;
    double frequency = 0;
};

class Sounds : public RuntimeTest {
protected:
    void Configure(RuntimeOptions& options) override { options.audioDevice = &device; }

    void Prepare() override {
        AddAsset(AssetKind::Sound, "LowHigh", Notes({400, 1000}));
        AddAsset(AssetKind::Sound, "Stereo", Notes({700}, 2));
        source = Spawn(R"({"AudioSource": {"clip": "LowHigh"}})").GetComponent<AudioSource>();
    }

    /// Lets the time pass, and tells what its last tenth of a second sounded like.
    Heard Hear(double seconds) {
        constexpr double Window = 0.1;
        RunFor(seconds);
        // The device is drained of the earlier part first, so seconds must not be less than the
        // window.
        device.Listen(seconds - Window);
        const std::vector<float> samples = device.Listen(Window);

        Heard heard;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.level = std::max<double>(heard.level, samples[i]);
            // Each upward crossing of zero within 0.1 seconds stands for 10 Hz. One crossing more
            // or less is why the tests allow 15.
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.frequency += 1 / Window;
        }
        return heard;
    }

    LoopbackDevice device;
    Ref<AudioSource> source;
};

TEST_F(Sounds, PitchMakesAClipHigherAndShorter) {
    source->Play();
    EXPECT_NEAR(Hear(0.2).frequency, 400, 15);
    source->SetPitch(2);
    EXPECT_NEAR(Hear(0.1).frequency, 800, 15);
    // At double pitch the clip has moved from 0.2 to 0.4 and now to 0.9, which is in its second
    // note. The last 0.1 of the clip is over before the next window is heard.
    EXPECT_NEAR(Hear(0.25).frequency, 2000, 15);
    EXPECT_LT(Hear(0.2).level, Silence);
}

TEST_F(Sounds, PauseIsSilentAndPlayGoesOnFromThere) {
    source->Play();
    Hear(0.45);
    source->Pause();
    EXPECT_LT(Hear(2).level, Silence);
    source->Play();
    EXPECT_NEAR(Hear(0.2).frequency, 1000, 15);

    // Play resumes a paused source, but starts one that is already playing from the beginning,
    // hence the low note again.
    source->Play();
    EXPECT_NEAR(Hear(0.2).frequency, 400, 15);
}

TEST_F(Sounds, VolumeScalesTheLevelAndALoopComesRound) {
    source->SetLoop(true);
    source->Play();
    const double full = Hear(0.2).level;
    EXPECT_GT(full, 0.2);
    source->SetVolume(0.25);
    const Heard again = Hear(1);
    EXPECT_NEAR(again.level, full / 4, 0.005);
    EXPECT_NEAR(again.frequency, 400, 15);

    source->SetLoop(false);
    // Turning the loop off lets the current round finish: from 0.2 the clip reaches 0.8 and then
    // ends.
    EXPECT_NEAR(Hear(0.6).frequency, 1000, 15);
    EXPECT_LT(Hear(0.4).level, Silence);
}

TEST_F(Sounds, SoundsOnlyWhileItsObjectIsActive) {
    SceneObject& object = Spawn(R"({"AudioSource": {"clip": "Stereo", "loop": true, "playOnEnable": true}})");
    EXPECT_NEAR(Hear(0.2).frequency, 700, 15);
    object.SetActive(false);
    // Play on an inactive object makes no sound. After reactivation playOnEnable starts it.
    object.GetComponent<AudioSource>()->Play();
    EXPECT_LT(Hear(0.2).level, Silence);
    object.SetActive(true);
    EXPECT_NEAR(Hear(0.2).frequency, 700, 15);
    Relaunch();
    EXPECT_LT(Hear(0.2).level, Silence);
}

TEST_F(Sounds, EveryBuiltSoundCanBeHeard) {
    int count = 0;
    for (const AssetEntry& entry : Assets::Entries()) {
        if (!entry.files.front().ends_with(".wav")) continue;
        source->SetClip(Assets::Load<AudioClip>(entry.key));
        source->Play();
        EXPECT_GT(std::ranges::max(device.Listen(1)), 0.03) << entry.key;
        ++count;
    }
    // Keeps the test from passing when the loop has found few sounds or none.
    EXPECT_GE(count, 19);
}

TEST_F(Sounds, SamplesAreNotReadUntilTheyArePlayed) {
    std::filesystem::remove(Assets::Entry(AssetKind::Sound, "LowHigh").Path());
    // The length is known from loading, before the samples are needed. Play then reports the
    // missing file, yet the source counts as playing.
    EXPECT_EQ(source->Clip()->Length(), 1);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("LowHigh.json cannot be read")));
}

TEST_F(Sounds, MalformedFileIsNamed) {
    const std::string data = Chunk("data", "12345678"), whole = Wav(Format() + data);
    const std::pair<std::string, std::string> cases[] = {
        {"", "is not a WAV file"},
        {Chunk("RIFF", "AVI " + Format() + data), "is not a WAV file"},
        {Wav(Format(1, Rate, 8) + data), "is not 16-bit PCM"},
        {Wav(Format(0) + data), "is neither mono nor stereo"},
        {Wav(Format(1, 0) + data), "has an impossible sample rate"},
        {Wav(data + Format()), "has no format"},
        {Wav(Format() + Chunk("data", "")), "has no samples"},
        {Wav(Format() + "LIST\xff\xff\xff\xff" + data), "has no samples"},
        {whole.substr(0, 24), "is cut short"},
        {whole.substr(0, whole.size() - 1), "is cut short"},
    };
    for (const auto& [bytes, problem] : cases) {
        AddAsset(AssetKind::Sound, "Bad", bytes);
        EXPECT_THROWS_SAYING(Assets::Load<AudioClip>("Bad"), "Bad.json " + problem);
    }
}

class SoundTiming : public Sounds, public testing::WithParamInterface<bool> {
protected:
    void Configure(RuntimeOptions& options) override { options.audioDevice = GetParam() ? &device : nullptr; }

    void ExpectAfter(double seconds, bool isPlaying, double position) {
        RunFor(seconds);
        EXPECT_EQ(source->IsPlaying(), isPlaying) << "at " << Time::Now(TimeBase::Real);
        EXPECT_NEAR(source->Position(), position, 1e-6) << "at " << Time::Now(TimeBase::Real);
    }
};

TEST_P(SoundTiming, FollowsRealTime) {
    Time::SetScale(0);
    // UnPause does not start a source that was never played.
    source->UnPause();
    ExpectAfter(0.1, false, 0);
    source->Play();
    ExpectAfter(0.3, true, 0.3);
    // Setting the clip it already has does not start the source over.
    source->SetClip(source->Clip());
    source->Pause();
    ExpectAfter(5, false, 0.3);
    source->SetPitch(2);
    source->UnPause();
    // Pitch 2 doubles the pace: 0.3 + 0.3 * 2 = 0.9. The next 0.1 seconds reach the end, where the
    // position goes back to 0.
    ExpectAfter(0.3, true, 0.9);
    ExpectAfter(0.1, false, 0);

    // A clip that has ended stays so.
    source->SetLoop(true);
    ExpectAfter(0.1, false, 0);
    source->Play();
    // 1.2 seconds at pitch 2 cover 2.4 seconds of clip, which is 0.4 into the third round.
    ExpectAfter(1.2, true, 0.4);
    source->SetLoop(false);
    ExpectAfter(0.1, true, 0.6);

    source->Pause();
    // Another clip starts from 0, even though the source was paused at 0.6.
    source->SetClip(Assets::Load<AudioClip>("Stereo"));
    source->Play();
    ExpectAfter(0.1, true, 0.2);
    // Disabling stops the source for good, as this one is not set to play when enabled.
    source->SetEnabled(false);
    source->SetEnabled(true);
    ExpectAfter(0.1, false, 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, SoundTiming, testing::Bool());

TEST(Speakers, MissingOnesCostOneLineAndPresentOnesNone) {
    // OpenAL reads its environment once, so each case needs a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWith = [](const char* driver) {
        setenv("ALSOFT_DRIVERS", driver, true);
        setenv("ALSA_CONFIG_PATH", "/dev/null", true);
        // The exit code tells whether a device was opened. Leaving at once skips the usual
        // cleanup, so the error output compared below is what was written up to here.
        std::_Exit(OpenALDevice::OpenSpeakers() != nullptr);
    };
    EXPECT_EXIT(openWith("alsa"), testing::ExitedWithCode(0), "^[^\n]*no sound device[^\n]*\n$");
    EXPECT_EXIT(openWith("null"), testing::ExitedWithCode(1), "^$");
}

} // namespace
