#include "Tests/Host/Program.h"
#include "Tests/Host/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

// Each journey is a playtest script, `Name.play`, or several that follow one another on the same device,
// `Name.1.play`, `Name.2.play`, as launches of the game. Every command of every launch must succeed. A journey whose
// back-end differs from the defaults has those settings beside it, in `Name.backend.json`. A launch that needs more of
// playtest's options names them in its first lines, each as `#! --date 2027-01-02T12:00:00Z`.
namespace {

namespace fs = std::filesystem;
using namespace Testing;

std::map<std::string, std::vector<fs::path>> Journeys() {
    std::map<std::string, std::vector<fs::path>> journeys;
    for (const auto& entry : fs::directory_iterator(JOURNEY_DIR))
        if (entry.path().extension() == ".play") journeys[entry.path().stem().stem().string()].push_back(entry.path());
    for (auto& [name, launches] : journeys) std::ranges::sort(launches);
    return journeys;
}

std::vector<std::string> LaunchOptions(const fs::path& launch) {
    std::vector<std::string> options;
    std::ifstream script(launch);
    for (std::string line; std::getline(script, line) && line.starts_with("#!");) {
        std::istringstream words(line.substr(2));
        for (std::string word; words >> word;) options.push_back(word);
    }
    return options;
}

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, EveryStepSucceeds) {
    const TempFolder device;
    const auto journeys = Journeys();
    const fs::path backendSettings = fs::path(JOURNEY_DIR) / (GetParam() + ".backend.json");
    for (const fs::path& launch : journeys.at(GetParam())) {
        std::vector<std::string> arguments{"--data-dir", device.Path(), "--size", "540x960"};
        if (fs::exists(backendSettings)) arguments.insert(arguments.end(), {"--backend-config", backendSettings});
        std::ranges::copy(LaunchOptions(launch), std::back_inserter(arguments));
        arguments.push_back(launch);
        Program playtest("playtest", arguments);
        std::string transcript;
        for (std::string line; !(line = playtest.ReadLine()).empty();) transcript += line + "\n";
        EXPECT_EQ(playtest.End(), 0) << launch.filename().string() << ":\n" << transcript;
    }
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, launches] : Journeys()) names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Journeys, Journey, testing::ValuesIn(Names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
