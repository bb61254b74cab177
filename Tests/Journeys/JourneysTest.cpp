#include "Tests/Host/Program.h"
#include "Tests/Host/TempFolder.h"

#include <gmock/gmock.h>

#include <map>

// Each journey is a playtest script, `Name.play`, or several that follow one another on the same device,
// `Name.1.play`, `Name.2.play`, as launches of the game. Every command of every launch must succeed.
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

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, EveryStepSucceeds) {
    const TempFolder device;
    const auto journeys = Journeys();
    for (const fs::path& launch : journeys.at(GetParam())) {
        Program playtest("playtest", {"--data-dir", device.Path(), "--size", "540x960", launch});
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
