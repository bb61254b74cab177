#include "Tools/Content/Recipe.h"

#include "Tools/Content/Error.h"
#include "Tools/Content/Process.h"

#include <sstream>

namespace Content {
namespace {

/// sox's sawtooth and square waves are not band-limited, and would alias audibly at the game's rate.
constexpr int WorkingRate = 4 * Waveform::GameRate;

/// sox clips between effects, so a stage hands its mix on quietly, with room for filters that boost.
constexpr double HandOnDecibels = -40;

constexpr auto NoInput = "--null";

Waveform RunSox(const Path& input, const std::vector<std::string>& effects, int rate, const Path& scratch) {
    const Path output = scratch / "Output.f32";
    // -R makes noise the same on every run.
    std::vector<std::string> command{"sox", "-R", "--channels", "1", "--rate", std::to_string(WorkingRate), input};
    command.insert(command.end(), {"--rate", std::to_string(rate), output});
    command.insert(command.end(), effects.begin(), effects.end());
    // Without an input, a synth that has no length would run until the disk is full.
    command.insert(command.end(), {"trim", "0", "30"});

    const std::string warnings = RunProgram(command);
    if (warnings.find("clipped") != std::string::npos) throw Error("{}", warnings);
    return Waveform::LoadRaw(output, rate);
}

} // namespace

Recipe::Recipe(const std::string& text) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);)
        Within(fmt::format("line {}", ++number), [&] { ReadLine(number, line); });
}

void Recipe::ReadLine(int number, const std::string& line) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word.starts_with('#')) return;

    std::vector<Layer>& layers = stages.back();
    if (line.starts_with(' ') && !layers.empty()) {
        layers.back().effects.push_back(word);
    } else if (word == "at") {
        Layer& layer = layers.emplace_back(Layer{.line = number});
        if (!(words >> layer.startSeconds) || layer.startSeconds < 0) throw Error("expected a time in seconds");
    } else if (word == "then") {
        if (words >> word) throw Error("\"then\" stands alone on its line");
        stages.emplace_back();
        return;
    } else if (word == "loudness") {
        if (!(words >> loudness.emplace()) || words >> word) throw Error("expected a level in decibels");
        return;
    } else {
        throw Error("expected \"at\", \"then\" or \"loudness\"");
    }
    while (words >> word) layers.back().effects.push_back(word);
}

Waveform Recipe::Render(const Path& scratch) const {
    Path input = NoInput;
    for (const std::vector<Layer>& layers : stages) {
        Waveform mix(WorkingRate);
        for (const Layer& layer : layers) {
            Within(fmt::format("line {}", layer.line),
                   [&] { mix.Mix(RunSox(input, layer.effects, WorkingRate, scratch), layer.startSeconds); });
        }
        mix.SetLoudness(HandOnDecibels);
        input = scratch / "Stage.f32";
        mix.SaveRaw(input);
    }
    return RunSox(input, {}, Waveform::GameRate, scratch);
}

} // namespace Content
