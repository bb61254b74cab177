/*
 * Exercises the free helper functions for time, random steps, geometry, parsing, text, reflection
 * and device data, mostly with one call and an exact expected result. The fixture adds the game to
 * the SDK test, which supplies a clock that can be shifted, a data folder and a network whose
 * answers are decided here. Parsing goes through a helper that checks the value and the error flag
 * together.
 */
#include "Engine/Render/Camera.h"
#include "Scripts/Utilities/DeviceUtilities.h"
#include "Scripts/Utilities/Encoding.h"
#include "Scripts/Utilities/MathUtilities.h"
#include "Scripts/Utilities/ReflectionUtilities.h"
#include "Scripts/Utilities/ReflectionWrapper.h"
#include "Scripts/Utilities/SceneUtilities.h"
#include "Scripts/Utilities/TimeUtilities.h"
#include "Tests/Scripts/GameTest.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Borvane::Utilities {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Utility : public WithGame<Testing::SdkTest> {
protected:
    HttpResponse Serve(const HttpRequest& request) override {
        const bool isSheet = request.url.ends_with("/spreadsheets/d/file/export?format=csv&gid=7");
        // The body is the same for both statuses, so a caller that ignored the 404 would return
        // "a,b" where the test expects an empty text.
        return HttpResponse::Answer(isSheet && request.Header("Accept") == "text/csv" ? 200 : 404, "a,b");
    }
};

TEST_F(Utility, DaysTurnAtMidnightUtc) {
    const DateTime midnight = std::chrono::sys_days(2024y / 3 / 2);
    EXPECT_TRUE(IsNewDay(midnight + 5s, midnight - 1s));
    EXPECT_FALSE(IsNewDay(midnight - 1s, midnight - 24h));
    // A time on an earlier day than the one it is compared with does not count as a new day.
    EXPECT_FALSE(IsNewDay(midnight - 1s, midnight));

    // The clock moves only by a difference, so the current time is subtracted to land 1.5 seconds
    // after the epoch.
    clock.Shift(DateTime(1500ms) - GetCurrentTime());
    EXPECT_EQ(GetUnixTimestamp(), 1500);
    EXPECT_EQ(TimeToNewDay(), 24h - 1500ms);
    EXPECT_EQ(GetCurrentDate(), FromEpochTime(0));
    // These seconds count from the start of year 1, which lies 62,135,596,800 seconds before 1970.
    EXPECT_EQ(GetCurrentTimeSecond(), 62'135'596'801.5);
}

TEST_F(Utility, DurationsAreWrittenRoundedUp) {
    EXPECT_EQ(TimeFormat(3599.2f), "01:00:00");
    // Hours do not wrap at 24 but grow past two digits.
    EXPECT_EQ(TimeFormat(100 * 3600 + 62), "100:01:02");

    constexpr double Day = 86400;
    // 59.5 is rounded up to 60 before it is split, so it reads as a minute. The brief form keeps
    // the two largest units. A year counts as 365 days and a month as 30, so 400 days leave 5.
    for (const auto& [seconds, brief, full] : {std::tuple{0.0, "0s", "0s"},
                                               {59.5, "1m 0s", "1m 0s"},
                                               {3 * Day + 14700, "3d 4h", "3d 4h 5m"},
                                               {400 * Day, "1y 1mo", "1y 1mo 5d"}}) {
        EXPECT_EQ(SecondsToTimeAgo(seconds, true), brief);
        EXPECT_EQ(SecondsToTimeAgo(seconds, false), full);
    }
}

TEST_F(Utility, RandomStepIsTheUpperBoundForSmallSteps) {
    EXPECT_EQ(RandomStep(3, 1, 0.1f), 3);
    EXPECT_EQ(RandomStep(0.6f, 0.65f, 0.1f), 0.65f);
    EXPECT_EQ(RandomStep(1, 3, 5), 2);
    EXPECT_EQ(RandomStep(1, 1.5f, 5), 1.5f);
}

TEST_F(Utility, GeometryComesOutRight) {
    EXPECT_EQ(NormalizeFloat(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(AngleInDeg({0, 0, 1}, {1, 0, 0}), 90);
    // The arguments are directions, not points, and the result is the signed turn about the
    // vertical axis: from a heading of 45 degrees to one of 0 is -45. A zero vector has no heading
    // and gives 0.
    EXPECT_FLOAT_EQ(AngleInDeg({1, 0, 1}, {0, 0, 2}), -45);
    EXPECT_EQ(AngleInDeg({0, 0, 0}, {-1, -1, -1}), 0);

    const Vec3 throwing = TrajectoryForce(Vec3(1, 0, 0), Vec3(-2, 1, 4), 60);
    // The throw goes from x = 1 to x = -2, so the flight lasts -3 / throwing.x. At that moment the
    // other two axes must have reached the target as well.
    const float flight = -3 / throwing.x;
    EXPECT_NEAR(throwing.z * flight, 4, 1e-4);
    EXPECT_NEAR(throwing.y * flight - 9.81f / 2 * flight * flight, 1, 1e-4);
    // At 45 degrees the range is v * v / g, so 20 with a gravity of 10 needs v * v = 200, which is
    // 10 along each axis.
    EXPECT_NEAR(TrajectoryForce({0, 0}, {20, 0}, 45, 10).y, 10, 1e-4);
    // A launch at 45 degrees cannot rise above 1 at a distance of 1, so a height of 5 is out of
    // reach and gives zero.
    EXPECT_EQ(TrajectoryForce({0, 0}, {1, 5}, 45, 10), Vec2(0));

    const Camera& camera = SceneObject::Create("Eye").AddComponent<Camera>();
    EXPECT_EQ(WorldToScreenPointProjected(camera, {1, 0, 5}), camera.WorldToScreen({1, 0, 5}));
    // A point behind the camera is still given a usable x, that of a point 1 in front with the
    // same sideways offset.
    EXPECT_NEAR(WorldToScreenPointProjected(camera, {1, 0, -100}).x, camera.WorldToScreen({1, 0, 1}).x, 0.1);
}

template <class T, class Expected>
void ExpectParse(std::string_view text, const Expected& expected, bool fails = false) {
    // The flag starts as the opposite of what is expected, so Parse has to write it on success as
    // well as on failure.
    bool error = !fails;
    EXPECT_EQ(std::any_cast<Expected>(Parse(text, TypeOf<T>(), error)), expected) << text;
    EXPECT_EQ(error, fails) << text;
}

TEST_F(Utility, CellsAreParsedByType) {
    ExpectParse<int>(" +12 ", 12);
    for (const char* bad : {"", "1.5", "+-1", "99999999999"}) ExpectParse<int>(bad, 0, true);
    EXPECT_EQ(Logged("Error at parsing '1.5' to Integer"), 1);
    ExpectParse<float>("1,5", 1.5f);
    ExpectParse<bool>("YES", true);
    ExpectParse<bool>("No", false);
    ExpectParse<bool>("1", false, true);
    // A bad element becomes 0 and raises the flag, while its neighbours keep their values.
    ExpectParse<std::vector<int>>("1,x,3", std::vector{1, 0, 3}, true);
    ExpectParse<Vec3>("1.5, 2", Vec3(1.5f, 2, 0));
    // Names match without regard to case, and the result is held as an int, so a cast to the enum
    // type would throw.
    ExpectParse<eUnlockCondition>("adsvideo", 3);
    EXPECT_FALSE(Parse("Theft", TypeOf<eUnlockCondition>()).has_value() || Parse("1", TypeOf<SkinData>()).has_value());
}

TEST_F(Utility, TextsAreCutAndEncoded) {
    EXPECT_THAT(Split(R"(a,"b,c",,d)"), ElementsAre("a", "b,c", "", "d"));
    EXPECT_EQ(GetUrlFilename("https://host/cats/a.png?from=/x"), "a.png");
    EXPECT_EQ(GetUrlFilename("a.png"), "");
    // The length is given because the bytes contain a zero. Each character takes two bytes, the
    // low one first.
    EXPECT_EQ(Encoding::GetBytes(u"\u00E8\u1EC1"), std::string_view("\xE8\0\xC1\x1E", 4));
    // The odd fifth byte is half a character and is dropped.
    EXPECT_EQ(Encoding::GetString({"\xE8\0\xC1\x1E!", 5}), u"\u00E8\u1EC1");
}

TEST_F(Utility, ReflectionWorksFromTheDeclaredFields) {
    const SpawnData row;
    const std::string text = "{ speed = 3 }";
    EXPECT_EQ(GetParameterNameFast(&row) + GetParameterNameSlow(&text), "idspeed");
    EXPECT_TRUE(ReflectionWrapper::IsAssignableFrom(TypeOf<SpawnDataParent>(), TypeOf<SpawnData>()));
    EXPECT_FALSE(ReflectionWrapper::IsAssignableFrom(TypeOf<SpawnData>(), TypeOf<SpawnDataParent>()));

    AddAsset(AssetKind::Template, "Lens", R"({"Camera": {"fieldOfView": 25}})");
    const SceneObject& lens = *Assets::Load<Template>("Lens")->root;
    SceneObject& target = SceneObject::Create("Target");
    // The second copy must write into the component that the first one added, not add another.
    for (int time = 0; time < 2; ++time) CopyComponent<Component>(*lens.GetComponent<Camera>(), target);
    EXPECT_EQ(target.Components().size(), 1);
    EXPECT_EQ(target.GetComponent<Camera>()->fieldOfView, 25);
    EXPECT_TRUE(IsPrefab(lens) && !IsPrefab(target));
}

TEST_F(Utility, DeviceAndNetworkAreAsked) {
    EXPECT_EQ(GetVersionNumber(), 123);
    dataFolder.Write("cpuinfo", "processor\t: 0\nHardware\t: Kettle 9 Pro\n");
    EXPECT_EQ(GetSoCInfo(dataFolder / "cpuinfo"), "Kettle9Pro");
    EXPECT_EQ(GetSoCInfo(dataFolder / "missing"), "Unknown");
    EXPECT_EQ(GetGoogleSheetCSVData("file", "7"), "a,b");
    EXPECT_EQ(GetGoogleSheetCSVData("file", "8"), "");
}

} // namespace
} // namespace Borvane::Utilities
