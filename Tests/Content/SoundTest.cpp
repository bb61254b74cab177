/*
 * Measures built WAV files rather than comparing them with stored ones. Each is read into a
 * Recording, which checks the header and then answers for length, level, offset and sharp bends.
 * The first tests build small sources in a temporary asset folder, while the later ones read
 * finished sounds from BORVANE_CONTENT_DIR, which has to be filled beforehand. The loudest tune
 * also sets the level that the effects must exceed.
 */
#include "Tests/Content/Workshop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace Content {
namespace {

using namespace std::string_literals;

constexpr double Rate = 44100;

/// A built sound, and ways to measure it. Times are in seconds and levels in decibels.
class Recording {
public:
    Recording(const Path& content, const std::string& key) {
        const std::string wav = ReadFile(content / "Sound" / (key + ".wav"));
        // The s suffix keeps the zero bytes, at the first of which a plain C string would end. The
        // exact match also fixes where the samples start, so the reads at 40 and 44 need no search
        // for chunks.
        EXPECT_EQ(wav.substr(8, 32), "WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data"s);
        std::uint32_t byteCount = 0;
        std::memcpy(&byteCount, &wav[40], sizeof byteCount);
        samples.resize(byteCount / 2);
        EXPECT_EQ(wav.size(), 44 + byteCount);
        std::memcpy(samples.data(), &wav[44], byteCount);
    }

    double Seconds() const { return samples.size() / Rate; }
    // Compared as int, because -32768 negates to 32768, one more than a 16-bit sample can hold.
    double Peak() const { return Decibels(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples))); }
    double Offset() const { return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size() / 32768; }

    // The root mean square of a stretch: a steady 16384 gives about -6. The sum is divided by the
    // length asked for, so whatever lies past the end counts as silence. Pure silence gives minus
    // infinity, which still compares as lower than a finite limit.
    double Level(double from, double length) const {
        const std::size_t end = std::min<std::size_t>((from + length) * Rate, samples.size());
        double energy = 0;
        for (std::size_t index = from * Rate; index < end; ++index) energy += samples[index] * samples[index];
        return Decibels(std::sqrt(energy / (length * Rate)));
    }

    // Windows overlap by half, so with 0.1 they start at 0, 0.05, 0.1 and so on. A sound shorter
    // than the window gives an empty list, so Loudness needs at least 0.1 seconds.
    std::vector<double> Levels(double window) const {
        std::vector<double> levels;
        for (double from = 0; from + window <= Seconds(); from += window / 2) levels.push_back(Level(from, window));
        return levels;
    }

    double Loudness() const { return std::ranges::max(Levels(0.1)); }

    /// How sharply the wave bends at a sample, going round the loop. A click is a sharp bend.
    int Bend(std::ptrdiff_t index) const {
        const auto at = [&](std::ptrdiff_t i) { return samples[(i + std::ssize(samples)) % std::ssize(samples)]; };
        return std::abs(at(index - 1) - 2 * at(index) + at(index + 1));
    }

private:
    static double Decibels(double amplitude) { return 20 * std::log10(amplitude / 32768); }

    std::vector<std::int16_t> samples;
};

// The loop closes between samples -1 and 0, and the bends at these two reach across it. They may
// be no sharper than the 199 bends before them, so the limit adapts to the sound.
void ExpectSeamless(const Recording& loop) {
    int sharpestBefore = 0;
    for (int index = -200; index < -1; ++index) sharpestBefore = std::max(sharpestBefore, loop.Bend(index));
    EXPECT_LE(std::max(loop.Bend(-1), loop.Bend(0)), sharpestBefore);
    EXPECT_NEAR(loop.Level(0, 0.002), loop.Level(loop.Seconds() - 0.002, 0.002), 9);
}

using SoundBuild = Workshop;

TEST_F(SoundBuild, LayersAreMixedAndStagesChained) {
    Write("Sound/Effects/pips.sox", "loudness -10\n"
                                    "at 0.5 synth 0.1 sine 1000\n"
                                    "at 0.7 synth 0.1 sine 1000\n"
                                    "  # The second is softer.\n"
                                    "  gain -6\n"
                                    "then\n"
                                    "at 0\n"
                                    "at 1 gain -20 pad 0 2\n");
    Build();

    const Recording pips(settings.output, "pips");
    // The first stage spans 0.5 to 0.8, and without its leading silence lasts 0.3 seconds. The
    // second stage adds a copy 1 second later, and the silence padded after that is dropped too.
    EXPECT_NEAR(pips.Seconds(), 1.3, 0.002);
    for (const auto& [time, level] : {std::pair(0.0, -10), {0.2, -16}, {1.0, -30}, {1.2, -36}})
        EXPECT_NEAR(pips.Level(time + 0.01, 0.05), level, 0.2) << time;
}

TEST_F(SoundBuild, MusicEndsAtItsLastBarLineAndRingsOnIntoItsStart) {
    Write("Sound/Music/waltz.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 46\n|: zzC :| zzc |\n");
    Build();

    const Recording waltz(settings.output, "waltz");
    // With the repeat there are three bars of three beats, and 9 beats at 90 a minute take 6
    // seconds. The tune opens with rests, so what is heard at 0 is the last note ringing on.
    EXPECT_NEAR(waltz.Seconds(), 6, 0.0001);
    EXPECT_GT(waltz.Level(0, 0.1), -50);
    ExpectSeamless(waltz);
}

constexpr std::pair<const char*, double> Tunes[]{
    {"music_main", 24 * 4 * 60.0 / 100}, {"music_gameplay", 32 * 4 * 60.0 / 128}, {"music_combo", 16 * 4 * 60.0 / 160}};

TEST(GameSounds, TunesLoopOnTheBarWithoutClickOrGap) {
    for (const auto& [key, seconds] : Tunes) {
        SCOPED_TRACE(key);
        const Recording tune(BORVANE_CONTENT_DIR, key);
        EXPECT_NEAR(tune.Seconds(), seconds, 0.001);
        EXPECT_LT(tune.Peak(), -3);
        EXPECT_GT(std::ranges::min(tune.Levels(0.5)), -40);
        ExpectSeamless(tune);
    }
}

TEST(GameSounds, EffectsArePromptShortCleanAndAboveTheMusic) {
    constexpr std::pair<const char*, double> LongestSeconds[]{
        {"jump", 0.2},    {"landing", 0.2},     {"combo_jump", 0.4},    {"perfect_jump", 0.7},
        {"cat_hit", 0.5}, {"moew_hit", 0.8},    {"moew_gacha", 1},      {"brick_drop", 0.5},
        {"rocket", 2.5},  {"begin_fever", 2.5}, {"get_coin_bag", 1.2},  {"unlock_skin", 2},
        {"lose", 3},      {"new_building", 3},  {"new_skin_unlock", 4}, {"countdown", 4}};
    double music = -100;
    for (const auto& tune : Tunes) music = std::max(music, Recording(BORVANE_CONTENT_DIR, tune.first).Loudness());

    for (const auto& [key, longest] : LongestSeconds) {
        SCOPED_TRACE(key);
        const Recording effect(BORVANE_CONTENT_DIR, key);
        EXPECT_LT(effect.Seconds(), longest);
        EXPECT_LT(effect.Peak(), -1);
        EXPECT_GT(effect.Loudness(), music + 1);
        EXPECT_GT(effect.Level(0, 0.02), -40) << "it starts late";
        EXPECT_LT(effect.Level(effect.Seconds() - 0.002, 0.002), -60) << "it ends in a click";
        EXPECT_NEAR(effect.Offset(), 0, 0.003);
    }
}

TEST(GameSounds, CountdownBeatsOnEachSecond) {
    const Recording countdown(BORVANE_CONTENT_DIR, "countdown");
    for (const double second : {1, 2, 3}) {
        // For the first beat, 0.97 to 0.99 must be quiet and 1.00 to 1.02 loud, which leaves the
        // beat 10 milliseconds of leeway.
        EXPECT_LT(countdown.Level(second - 0.03, 0.02), -50);
        EXPECT_GT(countdown.Level(second, 0.02), -20);
    }
}

} // namespace
} // namespace Content
