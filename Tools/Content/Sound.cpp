/*
 * Turns a tune or a recipe into a finished WAV file, with the work done inside a cache callback.
 * Tunes pass through abc2midi and fluidsynth, recipes through Recipe. Both then meet in Render,
 * which sets the loudness and, for effects, trims the ends.
 */
#include "Tools/Content/Sound.h"

#include "Tools/Content/Cache.h"
#include "Tools/Content/Error.h"
#include "Tools/Content/Midi.h"
#include "Tools/Content/Process.h"
#include "Tools/Content/Recipe.h"
#include "Tools/Content/Waveform.h"

namespace Content {
namespace {

constexpr double MusicDecibels = -19;
constexpr double EffectDecibels = -13;

/// Both programs report a wrong bar length, an unknown instrument and the like, and then carry on as if all were well.
void RunStrictly(const std::vector<std::string>& command) {
    // A nonzero exit status has already thrown by the next line, so what remains is to search the
    // text of a run that claims success.
    const std::string printed = RunProgram(command);
    for (const char* complaint : {"Error in line", "Warning in line", "error:", "warning:"})
        if (printed.find(complaint) != std::string::npos) throw Error("{} complains: {}", command.front(), printed);
}

Waveform RenderTune(const Path& file, SoundRole role, const Path& soundFont, const Path& scratch) {
    // These names are fixed, so renderings that run at the same time need scratch folders of their
    // own.
    const Path midi = scratch / "Tune.mid";
    const Path raw = scratch / "Tune.f32";
    RunStrictly({"abc2midi", file, "-o", midi});
    // An empty command file stands in for the user's own settings. Only the instruments that play are unpacked.
    RunStrictly({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--load-config=/dev/null", "-o",
                 "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "--chorus=0",
                 fmt::format("--sample-rate={}", Waveform::GameRate), "--audio-file-type=raw",
                 "--audio-file-format=float", "--fast-render", raw, soundFont, midi});

    // The raw file holds two interleaved channels, which loading averages into one.
    Waveform sound = Waveform::LoadRaw(raw, Waveform::GameRate, 2);
    // Notes may ring on past the last bar, so the loop's length comes from the MIDI file and not
    // from the rendered sound. Effects keep that tail.
    if (role == SoundRole::Music) sound.FoldIntoLoop(LoopSeconds(ReadFile(midi)));
    return sound;
}

Waveform Render(const Path& file, SoundRole role, const Path& soundFont, const Path& scratch) {
    double loudness = role == SoundRole::Music ? MusicDecibels : EffectDecibels;
    Waveform sound;
    if (file.extension() == ".abc") {
        sound = RenderTune(file, role, soundFont, scratch);
    } else {
        const Recipe recipe(ReadFile(file));
        sound = recipe.Render(scratch);
        // A recipe's own level wins: an effect with "loudness -20" ends at -20, one without it at
        // -13.
        loudness = recipe.Loudness().value_or(loudness);
    }
    sound.SetLoudness(loudness);
    // Trimming compares samples with a fixed amplitude, so the level must be set first. Music is
    // left alone, since cutting its ends would change the length of the loop.
    if (role == SoundRole::Effect) sound.Trim();
    return sound;
}

} // namespace

// Render takes whatever is not ".abc" for a recipe, so another extension here needs a branch there
// too.
bool IsSound(const Path& file) {
    return file.extension() == ".abc" || file.extension() == ".sox";
}

Path BuildSound(const Path& file, SoundRole role, const Path& soundFont, Cache& cache) {
    constexpr auto Wav = "Sound.wav";
    const Digest inputs = Digest().Add(file.native()).AddFile(file).Add(soundFont.native());
    const Path results = cache.Results(file.filename(), inputs, [&](const Path& draft) {
        // Intermediate files live inside the draft and are removed before the callback ends, which
        // leaves the WAV file alone in the results.
        const Path scratch = draft / "Scratch";
        std::filesystem::create_directory(scratch);
        WriteFile(draft / Wav, Render(file, role, soundFont, scratch).Wav());
        std::filesystem::remove_all(scratch);
    });
    return results / Wav;
}

} // namespace Content
