/*
 * Plays sounds by name through SoundSO and looks at the audio sources in the world to see what
 * came of it. The SoundManager made in Prepare has to exist first. Music keeps to one source,
 * while effects take further ones that go inactive afterwards and are used again.
 */
#include "Scripts/SoundSystem/SoundSO.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class Sounds : public GameTest {
protected:
    void Prepare() override {
        GameTest::Prepare();
        Instantiate("SoundManager");
    }

    static void Play(std::string name) { SoundSO{std::move(name)}.PlaySound(); }
    static Asset<AudioClip> Clip(std::string_view key) { return Assets::Load<AudioClip>(key); }

    static std::vector<Asset<AudioClip>> Playing() {
        std::vector<Asset<AudioClip>> clips;
        // FindAll leaves out inactive sources unless asked, so effect sources that were handed
        // back are not seen here.
        for (const Ref<AudioSource>& source : World::FindAll<AudioSource>())
            if (source->IsPlaying()) clips.push_back(source->Clip());
        return clips;
    }
};

TEST_F(Sounds, EveryClipHasItsEntryAndOnlyMusicLoops) {
    const auto table = Assets::Load<SoundConfig>("SoundConfig");
    for (const AssetEntry& entry : Assets::Entries()) {
        if (entry.kind != AssetKind::Sound) continue;
        SCOPED_TRACE(entry.key);
        const AudioConfig* sound = table->GetAudio(entry.key);
        // The key's prefix decides what is expected: music is BGM, loops and has no random pitch;
        // the rest is neither BGM nor looped.
        const bool isMusic = entry.key.starts_with("music_");
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->audioClip, Clip(entry.key));
        EXPECT_EQ(sound->soundType == eSoundType::BGM, isMusic);
        EXPECT_EQ(sound->loop, isMusic);
        EXPECT_FALSE(isMusic && sound->randomPitchOffset != 0);
    }
}

TEST_F(Sounds, MusicGoesOnUntilAnotherPieceIsAskedFor) {
    Play("music_gameplay");
    const Ref<AudioSource> music = World::FindAny<AudioSource>();
    RunFor(1);
    Play("music_gameplay");
    SoundManager::I().MusicOn(true);
    SoundManager::I().MusicOn(false);
    RunFor(1);
    SoundManager::I().MusicOn(true);
    // One second played and one switched off give a position of 1. Asking for the same piece again
    // did not restart it, and the silent second did not advance it.
    EXPECT_NEAR(music->Position(), 1, 1e-3);

    Play("music_combo");
    EXPECT_THAT(Playing(), ElementsAre(Clip("music_combo")));
    EXPECT_EQ(music->Position(), 0);
}

TEST_F(Sounds, EachSwitchSilencesItsOwnKind) {
    SoundManager::I().SoundOn(false);
    SoundManager::I().MusicOn(false);
    // With both switches off the last known piece is still remembered, so music_combo starts
    // later, not music_main. The jump is dropped for good, and an unknown name does no harm to
    // that memory.
    for (const char* name : {"music_main", "jump", "music_combo", "no such sound"}) Play(name);
    EXPECT_THAT(Playing(), IsEmpty());

    SoundManager::I().MusicOn(true);
    EXPECT_THAT(Playing(), ElementsAre(Clip("music_combo")));
    EXPECT_THAT(World::FindAll<AudioSource>(), SizeIs(1));
}

TEST_F(Sounds, EffectsOverlapAtVariedPitchesAndReturnTheirSourcesInRealTime) {
    Time::SetScale(0);
    Play("music_main");
    for (int count = 0; count < 10; ++count) Play("jump");
    EXPECT_THAT(Playing(), SizeIs(11));

    std::set<float> pitches;
    for (const Ref<AudioSource>& source : World::FindAll<AudioSource>()) pitches.insert(source->Pitch());
    // A set keeps distinct values only, so a size of 11 means the music and the ten jumps all
    // differ in pitch.
    EXPECT_THAT(pitches, testing::AllOf(SizeIs(11), testing::Each(testing::FloatNear(1, 0.05f))));

    // Sources go back about half a second after the clip's length: all 11 are active at 0.45 s
    // past it, and only the music at 0.55 s. Game time stands still throughout.
    RunFor(Clip("jump")->Length() + 0.45);
    EXPECT_THAT(World::FindAll<AudioSource>(), SizeIs(11));
    RunFor(0.1);
    EXPECT_THAT(World::FindAll<AudioSource>(), SizeIs(1));
    Play("landing");
    // Still 11 with the inactive ones counted, so the landing took a returned source instead of
    // making a twelfth.
    EXPECT_THAT(World::FindAll<AudioSource>(Include::Inactive), SizeIs(11));
}

} // namespace
} // namespace Borvane
