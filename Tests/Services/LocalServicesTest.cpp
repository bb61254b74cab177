#include "Engine/Storage/Files.h"
#include "Services/Local/LocalAnalytics.h"
#include "Services/Local/LocalDevice.h"
#include "Tests/Support/RuntimeTest.h"

namespace Services {
namespace {

using namespace testing;
using Engine::Files::Read;

class LocalServices : public Testing::RuntimeTest {};

TEST_F(LocalServices, TheDeviceKeepsItsOwnTwoIds) {
    // Both objects use one folder, so the second must find the ids that the first one stored.
    const LocalDevice first(dataFolder.Path()), again(dataFolder.Path());
    // This is the form of a random UUID: version digit 4, then a variant digit of 8, 9, a or b.
    EXPECT_THAT(first.UniqueId(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(again.UniqueId(), first.UniqueId());
    EXPECT_EQ(again.AdvertisingInfo()->id, first.AdvertisingInfo()->id);
    EXPECT_NE(first.AdvertisingInfo()->id, first.UniqueId());
    EXPECT_NE(LocalDevice(Testing::TempFolder().Path()).UniqueId(), first.UniqueId());
}

TEST_F(LocalServices, ADamagedIdentityIsSetAside) {
    dataFolder.Write("device.json", R"({"deviceId": "abc)");
    const LocalDevice device(dataFolder.Path());
    // A second device reads the same id, so the replacement was written to disk. It also logs
    // nothing, which leaves a single error below.
    EXPECT_EQ(LocalDevice(dataFolder.Path()).UniqueId(), device.UniqueId());
    EXPECT_EQ(Read(dataFolder / "device.json.unreadable"), R"({"deviceId": "abc)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("device.json")));
}

TEST_F(LocalServices, TheDeviceTellsOfTheMachine) {
    const LocalDevice device(dataFolder.Path());
    EXPECT_GT(device.MemorySize(), 0);
    EXPECT_THAT(device.LocalAddresses(), Contains("127.0.0.1"));
    for (const auto& [locale, country] : {std::pair{"vi_VN.UTF-8", "VN"}, {"de_AT@euro", "AT"}, {"C.UTF-8", ""}}) {
        // The same device object answers for each locale, so the variable is read at every call.
        // It belongs to the whole process and is therefore unset at the end.
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(device.CountryCode(), country);
    }
    unsetenv("LC_ALL");
}

TEST_F(LocalServices, AnalyticsKeepsTheNewestEventsWithinItsLimit) {
    LocalAnalytics analytics(dataFolder.Path(), 200);
    for (int i = 0; i < 100; ++i) analytics.LogEvent("two\nlines", {{"n", i}});
    // The line break in the name is escaped, which keeps each event on one line. Such a line takes
    // 66 bytes with its ending, so three fit into 200 and a fourth does not.
    EXPECT_THAT(Read(dataFolder / "analytics.jsonl"),
                AllOf(SizeIs(Le(200)), EndsWith(R"({"time":1894708800000,"event":"two\nlines","parameters":{"n":99}})"
                                                "\n")));
    EXPECT_THAT(Read(dataFolder / "analytics.old.jsonl"), SizeIs(AllOf(Gt(0), Le(200))));
    // The events name the device.
    for (const char* file : {"analytics.jsonl", "analytics.old.jsonl"})
        EXPECT_EQ(std::filesystem::status(dataFolder / file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
}

TEST_F(LocalServices, AnalyticsThatCannotWriteWarnsOnce) {
    // A directory under the log's name makes every attempt to open the file for writing fail.
    std::filesystem::create_directory(dataFolder / "analytics.jsonl");
    LocalAnalytics analytics(dataFolder.Path());
    analytics.LogEvent("a", {});
    analytics.LogEvent("b", {});
    EXPECT_EQ(Logged("analytics.jsonl"), 1);
}

} // namespace
} // namespace Services
