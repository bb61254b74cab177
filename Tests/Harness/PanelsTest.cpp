#include "Apps/HarnessSetup/HarnessSetup.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Placement.h"
#include "Tests/SdkSupport/SdkTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;

/// The harness's scene, with the SDK, its own back-end settings and the local services.
class Panels : public Testing::SdkTest {
protected:
    std::string BackendSettings() const override { return std::string(Apps::HarnessBackendSettings()); }
    void Launch() override {
        runtime->Launch("Harness");
        Apps::StartOfferwalls();
    }

    /// The topmost object of that path that is shown under a canvas of that name.
    static Ref<SceneObject> Shown(std::string_view root, std::string_view path) {
        Ref<SceneObject> found;
        for (const Ref<Canvas>& canvas : World::FindAll<Canvas>())
            if (canvas->Object().name == root)
                if (const Ref<SceneObject> object = canvas->Object().Find(path); object && object->IsActive())
                    found = object;
        return found;
    }

    void TapOn(std::string_view root, std::string_view path) {
        const Ref<SceneObject> object = Shown(root, path);
        ASSERT_TRUE(object) << root << "/" << path << " is not shown";
        Tap(Placement::Of(*object).value().ScreenRect().Center());
    }

    int LoginEvents() const {
        const auto events = AnalyticsEvents();
        return static_cast<int>(
            std::ranges::count_if(events, [](const auto& event) { return event.starts_with("Login "); }));
    }
};

/// A press of one button, the sheet that it opens and the control that closes it, and the line that it then logs.
struct Press {
    std::string_view tab;
    std::string_view button;
    std::string_view sheet;
    std::string_view closer;
    std::string_view line;
};

TEST_F(Panels, EachButtonDoesWhatItSaysAndReportsInTheLog) {
    ASSERT_TRUE(RunUntil([] { return Ravlo::RavloSupport::IsLoggeds() && Http::InFlight() == 0; }));
    ASSERT_TRUE(RunUntil([this] { return Logged("Rewarded ad loaded") > 0 && Logged("IAP Initialized Success") > 0; }));
    const Press presses[] = {
        // Before a video there is no reward to take, and nothing is logged.
        {"Ads", "AdsPage/ReceivedReward", "", "", ""},
        {"Ads", "AdsPage/Login", "", "", "Đăng nhập thành công"},
        {"Ads", "AdsPage/ShowUser", "", "", "User { id = "},
        {"Ads", "AdsPage/ShowToken", "", "", "Token: ***"},
        {"Ads", "AdsPage/GetAdsId", "", "", "ads-1"},
        {"Ads", "AdsPage/GetData", "", "", ""},
        {"Ads", "AdsPage/SetData", "", "", "Save Data Success"},
        {"Ads", "AdsPage/ShowVideo", "Ad", "Close", ""},
        // The SDK confirms a video's reward with the back-end, and hands none over to be received.
        {"Ads", "AdsPage/ReceivedReward", "", "", ""},
        {"Ads", "AdsPage/ShowInterstitial", "Ad", "Close", "ShowInterstitial success"},
        {"Ads", "AdsPage/ShowBanner", "", "", ""},
        {"Ads", "AdsPage/HideBanner", "", "", ""},
        {"Ads", "AdsPage/ShowNativeAd", "", "", ""},
        {"Store", "StorePage/Buy1", "Store", "Confirm", "Purchase success diamonds_50"},
        {"Tapjoy", "TapjoyPage/Login", "", "", "Login success"},
        {"Tapjoy", "TapjoyPage/ShowOfferWall", "Offerwall", "Close", "ShowOfferWall success"},
        {"Fyber", "FyberPage/Show", "Offerwall", "Close", "Show result: True"},
        // The panel registered each of the back-end's products with the store.
        {"Store", "StorePage/Buy2", "Store", "Confirm", "Purchase success diamonds_300"},
        {"Store", "StorePage/Buy3", "Store", "Confirm", "Purchase success no_ads"},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.button);
        TapOn("Harness", press.tab);
        const int before = Logged(press.line.empty() ? "\x01" : press.line);
        TapOn("Harness", press.button);
        if (!press.sheet.empty()) {
            ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Shown(press.sheet, press.closer)); }, 10));
            RunFor(3.5); // A rewarded ad pays once it has been watched for a while.
            TapOn(press.sheet, press.closer);
        }
        if (press.line.empty())
            RunFor(2);
        else
            EXPECT_TRUE(RunUntil([&] { return Logged(press.line) > before; }, 10)) << press.line;
        ASSERT_TRUE(RunUntil([] { return Http::InFlight() == 0; }));
    }
    EXPECT_EQ(Logged("Purchase 2 success diamonds_50"), 1);
    EXPECT_EQ(Logged("Không có phần thưởng"), 0);
    EXPECT_TRUE(Ravlo::RavloSupport::IsLoadBanner());

    const int loginEvents = LoginEvents();
    TapOn("Harness", "Analytics");
    TapOn("Harness", "AnalyticsPage/SendEvent");
    ASSERT_TRUE(RunUntil([&] { return LoginEvents() == loginEvents + 2; }, 10));

    TapOn("Harness", "Ads");
    EXPECT_TRUE(Shown("Harness", "AdsPage/NativeAd/Holder")) << "The native ad did not load";
    EXPECT_EQ(Logged("Nhận thưởng"), 0);

    // Each line shown stands wholly in the log's window, and one too wide for it is cut short.
    Log::Info("{}", std::string(100, 'W'));
    const Ref<SceneObject> lines = Shown("Harness", "Log/Lines");
    const Rect window = Placement::Of(*lines).value().ScreenRect();
    int shown = 0, cut = 0;
    for (const Ref<Label>& row : lines->GetComponentsInChildren<Label>()) {
        if (row->text.empty()) continue;
        ++shown;
        cut += row->text.ends_with("…");
        const Rect rect = Placement::Of(row->Object()).value().ScreenRect();
        EXPECT_TRUE(rect.min.y >= window.min.y - 0.5f && rect.max.y <= window.max.y + 0.5f) << row->text;
        EXPECT_LE(row->PreferredSize().x, Placement::Of(*lines).value().rect.Size().x) << row->text;
    }
    EXPECT_GT(shown, 5);
    EXPECT_GE(cut, 1);

    TapOn("Harness", "Log/Clear");
    for (const Ref<Label>& row : Shown("Harness", "Log/Lines")->GetComponentsInChildren<Label>())
        EXPECT_EQ(row->text, "");

    TapOn("Harness", "SelfTest");
    TapOn("Harness", "SelfTestPage/Run");
    EXPECT_TRUE(RunUntil([this] { return Logged("TestLogin pass") == 1; }, 10));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
