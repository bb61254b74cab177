/*
 * Drives the ad count-down widget from its two sources: a cooldown held by the logged-in user, and
 * a local file with the time of the last watch. The fixture spawns the widget with its label, can
 * plant either kind of cooldown, and collects what OnWatchedAd reports. Tests call
 * CheckCanWatchAd, let time pass with RunFor, then compare the label and the answers. Told empties
 * the collection, so each call covers what came since the one before.
 */
#include "Engine/Core/Time.h"
#include "Engine/Storage/Files.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Scripts/Extensions/DateTimeExtensions.h"
#include "Scripts/UISystem/Widgets/CountDownUI.h"
#include "Scripts/Utilities/DeviceUtilities.h"
#include "Tests/Scripts/GameTest.h"
#include "Tests/SdkSupport/SdkTest.h"

#include <fmt/format.h>

namespace Borvane {
namespace {

using Ravlo::RavloSupport;
using testing::ElementsAre;

/// A widget beside an ad button, and what it has told its owner.
class Cooldown : public WithGame<Testing::SdkTest> {
protected:
    // The flag formats as true or false, which is valid JSON as it stands. The local cooldown is
    // fixed at 10 seconds, and the numbers in the local test rest on that.
    Ref<CountDownUI> Widget(std::string_view fileName, bool local = false) {
        SceneObject& object = Spawn(fmt::format(R"({{
            "CountDownUI": {{ "fileName": "{}", "_adCountdown": "Time", "_isUseLocal": {}, "adCooldown": 10 }},
            "children": [{{ "name": "Time", "Label": {{}} }}]
        }})",
                                                fileName, local));
        const Ref<CountDownUI> widget = object.GetComponent<CountDownUI>();
        // All widgets of a test report into the same list, in the order of their answers.
        widget->OnWatchedAd() += [this](bool canWatch) { told.push_back(canWatch); };
        return widget;
    }

    /// The label while it is shown.
    static std::optional<std::string> Shown(const Ref<CountDownUI>& widget) {
        // No value means that the label is hidden, which is distinct from a shown label with empty
        // text.
        const Ref<SceneObject> time = widget->Object().Find("Time");
        if (!time->IsActive()) return std::nullopt;
        return time->GetComponent<Label>()->text;
    }

    void SetServerCooldown(std::string_view type, int seconds) {
        RavloSupport::GetUser()->adCooldownHelper.AssignData(
            JsonNode::Parse(fmt::format(R"({{"{}": {}}})", Ravlo::AdCooldownHelper::KeyOf(type), seconds), "test"));
    }

    std::vector<bool> Told() { return std::exchange(told, {}); }

    /// As if the ad had been watched so many seconds ago.
    static void Watched(std::string_view fileName, std::int64_t secondsAgo) {
        // With the widget's 10 seconds, a watch 4 seconds ago leaves 6.
        const std::int64_t now = DateTimeExtensions::ToTimeStamp(Time::UtcNow());
        Files::Replace(Utilities::GetSavePath() + std::string(fileName),
                       fmt::format(R"({{"timeStamp": {}}})", now - secondsAgo));
    }

    std::vector<bool> told;
};

TEST_F(Cooldown, TimeIsWrittenAsHoursMinutesAndSeconds) {
    // 3725 is 1 hour, 2 minutes and 5 seconds. Hours are not folded into days, so 360000 seconds
    // give three digits.
    const std::pair<std::int64_t, const char*> cases[] = {
        {3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CountDownUI::ConvertSecondsToTime(seconds), text);
}

TEST_F(Cooldown, AdIsFreeAtOnceWithoutACooldownOrAnAccount) {
    const auto noAccount = Widget("gameplayCD");
    noAccount->CheckCanWatchAd().Forget();
    EXPECT_FALSE(Shown(noAccount));

    // The login has to come after the first widget's check, which covers the case without an
    // account; from here on the account exists but has no cooldown under the key.
    LogIn();
    const auto unknownKey = Widget("noSuchCD");
    unknownKey->CheckCanWatchAd().Forget();
    EXPECT_FALSE(Shown(unknownKey));
    EXPECT_THAT(Told(), ElementsAre(true, true));
}

TEST_F(Cooldown, ServerCooldownCountsDownInGameTimeAndFreesTheAd) {
    LogIn();
    SetServerCooldown("gameplayCD", 10);
    const auto widget = Widget("gameplayCD");
    widget->CheckCanWatchAd().Forget();
    EXPECT_EQ(Shown(widget), "00:00:10");
    EXPECT_THAT(Told(), ElementsAre(false));

    // Four seconds pass with the game stopped and the label stands still, yet the cooldown itself
    // runs on. After 1.01 seconds more the label catches up to about 10 - 5 = 5, or 6 depending on
    // rounding.
    Time::SetScale(0);
    RunFor(4);
    EXPECT_EQ(Shown(widget), "00:00:10") << "the label waits in game time";
    Time::SetScale(1);
    RunFor(1.01);
    EXPECT_THAT(Shown(widget), testing::Optional(testing::AnyOf("00:00:05", "00:00:06")))
        << "and then shows what the table says";

    // About 5 seconds are left, so 6 more end the count-down. If the first one were still running
    // beside the second, a further true would appear in the list.
    widget->CheckCanWatchAd().Forget();
    RunFor(6);
    EXPECT_FALSE(Shown(widget));
    EXPECT_THAT(Told(), ElementsAre(false, true)) << "a second check replaces the first count-down";
}

TEST_F(Cooldown, LocalCooldownRunsFromTheLastWatchAndOnlyOnceAtATime) {
    const auto widget = Widget("revive.dat", true);
    widget->CheckCanWatchAd().Forget();
    EXPECT_EQ(Logged("Don't Have watch data"), 1);
    EXPECT_THAT(Told(), ElementsAre(true));

    // Saving the watch starts the full 10 seconds from now, where before there was no file and the
    // ad was free.
    widget->SaveWatchTime();
    widget->CheckCanWatchAd().Forget();
    EXPECT_EQ(Logged("Still got 10 left"), 1);

    Watched("revive.dat", 4);
    for (int check = 0; check < 3; ++check) widget->CheckCanWatchAd().Forget();
    EXPECT_EQ(Logged("Still got 6 left"), 3);
    RunFor(3.05);
    EXPECT_EQ(Shown(widget), "00:00:03") << "three checks count down at the pace of one";
    RunFor(3.5);
    EXPECT_FALSE(Shown(widget));
    // Four checks were refused since the last look: the one after SaveWatchTime and the three of
    // the loop.
    EXPECT_THAT(Told(), ElementsAre(false, false, false, false, true, true));

    // Ten seconds gone out of ten is the boundary, and it already counts as free.
    Watched("revive.dat", 10);
    widget->CheckCanWatchAd().Forget();
    EXPECT_EQ(Logged("Can Watch Ads."), 1);
}

} // namespace
} // namespace Borvane
