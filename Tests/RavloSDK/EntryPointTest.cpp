/*
 * Exercises the static RavloSupport calls: ads with and without an installed provider, callbacks
 * for ads and for the internet state, an ad frame that follows the account, and launches into a
 * scene or without a settings asset. The callback tests append one letter to a string per call, so
 * a single comparison shows which callbacks ran and in which order.
 */
#include "Engine/Scene/World.h"
#include "RavloSDK/GoogleAdMob/RavloAdModAd.h"
#include "RavloSDK/Modules/RavloAdsNull.h"
#include "RavloSDK/Modules/RavloConfig.h"
#include "RavloSDK/Modules/RavloCore.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Ravlo {
namespace {

struct CountingAds final : Tracked, RavloAdsNull {
    void Init() override { ++inits; }
    // Does nothing, where a call with no ads installed throws "not implemented"; the callback test
    // needs ShowOpenAppAd to get through.
    void ShowOpenAppAD() override {}
    int inits = 0;
};

class EntryPoint : public Testing::SdkTest {};

TEST_F(EntryPoint, WithoutAnAdNetworkAdsEndAtOnce) {
    // Takes the ad network away, so the calls below get the fallback answers. Their results are
    // read without running a frame: the tasks must already be complete, and the shop reward is a
    // success holding a single null.
    RavloAdModAd::instance()->Object().Destroy();
    EXPECT_FALSE(RavloSupport::IsRewardedVideoAvailable());
    EXPECT_EQ(RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Shop, "shopGemRewardCD").Result().ToString(),
              "AdResult { isSuccess = True, rewards = [null] }");
    EXPECT_TRUE(RavloSupport::ShowRewardIntersitialAsync(RewardAdsPosition::Intersitial).Result().isSuccess);
    EXPECT_TRUE(RavloSupport::ShowInterstitialAdAsync().Result());
    EXPECT_THROWS_SAYING(RavloSupport::ShowOpenAppAd({}), "not implemented");
}

TEST_F(EntryPoint, InstalledAdsAreInitialisedByEachLoginWhileTheyLive) {
    {
        // The inner scope ends the life of the ads with no call to uninstall them. The check after
        // it expects the fallback again, so the SDK must notice that the object it was given by
        // reference is gone.
        CountingAds ads;
        RavloSupport::SetRavloAds(ads);
        LogIn();
        Await(RavloSupport::RefreshUserAsync());
        LogIn();
        // The two logins count, the refresh between them does not.
        EXPECT_EQ(ads.inits, 2);
    }
    EXPECT_THROWS_SAYING(RavloSupport::ShowOpenAppAd({}), "not implemented");
}

TEST_F(EntryPoint, AdCallbacksAreAddedRemovedAndReplaced) {
    CountingAds ads;
    RavloSupport::SetRavloAds(ads);
    std::string calls;
    const auto note = [&](char letter) -> Callback<> { return [&calls, letter] { calls += letter; }; };
    // Kept in variables so that the same callbacks can be handed to the UnRegister calls later.
    const Callback<> a = note('a'), c = note('c'), d = note('d'), e = note('e');
    const Callback<bool> b = [&](bool) { calls += 'b'; };
    // Raises the six ad events in a fixed order and empties the string through std::exchange, so
    // each round starts afresh.
    const auto raiseAll = [&] {
        ads.OnStartShowingRewardInterstitial();
        ads.OnReceiveInterstitialRewardAdStatus(true);
        ads.OnShowPopUpReadyToShowAd();
        ads.OnClosePopUpReadyToShowAd();
        ads.OnCloseFirstRewardPopUp();
        ads.OnOpenAdClosed();
        return std::exchange(calls, {});
    };

    RavloSupport::RegisterORewardInterstitialAdEvent(a, b);
    RavloSupport::RegisterCountDownPopUpInterstitialAdEvent(c, d);
    RavloSupport::RegisterFirstRewardPopUpInterstitialAdEvent(e);
    RavloSupport::ShowOpenAppAd(note('1'));
    EXPECT_EQ(raiseAll(), "abcde1");

    RavloSupport::UnRegisterORewardInterstitialAdEvent(a, b);
    RavloSupport::UnRegisterCountDownPopUpInterstitialAdEvent(c, d);
    RavloSupport::UnRegisterFirstRewardPopUpInterstitialAdEvent(e);
    // Replaces the callback of the earlier call instead of joining it: if '1' were still held,
    // this round would give "12".
    RavloSupport::ShowOpenAppAd(note('2'));
    EXPECT_EQ(raiseAll(), "2");
}

TEST_F(EntryPoint, InternetCallbacksKeepWhatScreensAddUntilASetterReplacesThemAll) {
    const struct {
        const char* name;
        Signal<>& (*get)();
        void (*set)(Callback<>);
    } callbacks[] = {
        {"connected", &RavloSupport::onInternetConnected, &RavloSupport::SetOnInternetConnected},
        {"disconnected", &RavloSupport::onInternetDisconnected, &RavloSupport::SetOnInternetDisconnected},
    };
    for (const auto& each : callbacks) {
        SCOPED_TRACE(each.name);
        std::string calls;
        const auto note = [&](char letter) -> Callback<> { return [&calls, letter] { calls += letter; }; };
        const auto raise = [&] {
            each.get()();
            return std::exchange(calls, {});
        };
        const Callback<> screen = note('s');
        each.get() += screen;
        each.get() += note('o');
        // Removes just the screen's callback: "so" becomes "o".
        each.get() -= screen;
        EXPECT_EQ(raise(), "o");
        each.set(note('r'));
        EXPECT_EQ(raise(), "r") << "what was there before is dropped";
        each.get() += screen;
        EXPECT_EQ(raise(), "rs") << "a screen adds its own to the one set";
        // An empty callback clears the signal, and raising it afterwards must be harmless.
        each.set({});
        EXPECT_EQ(raise(), "");
    }
}

TEST_F(EntryPoint, AnAdFrameIsHiddenFromAnAccountWithoutAds) {
    SceneObject& frame = Spawn(R"({"ShowHideAds": {}})");
    RunFor(1);
    EXPECT_TRUE(frame.IsActive());
    AnswerNext("/api/v1/user/login", R"({"isSuccess": true, "data": {"accessToken": "", "adsCountdown": {}}})");
    // The prepared answer has no ironSource entry, so this login has to switch the frame off.
    LogIn();
    EXPECT_FALSE(frame.IsActive());

    // With that entry present the account has ads, and the frame stays on when it is shown again.
    RavloSupport::GetUser()->ironSource.emplace();
    frame.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(frame.IsActive());
}

class InAScene : public Testing::SdkTest {
protected:
    // The assets go in before the launch, which opens the scene by its name. DebugConsole must
    // exist as a template for the console test to find copies of it.
    void Launch() override {
        AddAsset(AssetKind::Scene, "Empty", R"({"objects": []})");
        AddAsset(AssetKind::Template, "DebugConsole", "{}");
        runtime->Launch("Empty");
    }
};

TEST_F(InAScene, TheSdkOutlivesIt) {
    // Single mode replaces the open scene, so the login afterwards works only if the SDK's objects
    // live outside it.
    Scene::Open("Empty", LoadMode::Single);
    LogIn();
    EXPECT_THAT(AnalyticsEvents(), testing::Contains(R"(Login {"Login Success":1})"));
}

TEST_F(InAScene, InDebugModeThePlugInAndTheAdNetworkOpenAConsoleEach) {
    for (const bool isDebugMode : {false, true}) {
        settings.isDebugMode = isDebugMode;
        // A changed mode is followed by a relaunch, so that start-up runs with it. With debug mode
        // on, the persistent scene holds two consoles, one per opener; with it off, none.
        Relaunch();
        EXPECT_EQ(World::Get().PersistentScene().Object().FindAll("DebugConsole").size(), isDebugMode ? 2U : 0U);
    }
}

/// Content without the SDK's settings asset.
class WithoutSettings : public Testing::RuntimeTest {
protected:
    void Configure(RuntimeOptions& options) override {
        // A readable catalogue that lists no assets, so the lookup of the settings asset comes up
        // empty while the launch itself works.
        content.Write("catalog.json", R"({"version": "1", "assets": []})");
        options.contentFolder = content.Path();
    }

    Testing::TempFolder content;
};

TEST_F(WithoutSettings, TheDefaultsStandInAndTakeOverrides) {
    EXPECT_FALSE(RavloConfig::Instance());
    EXPECT_EQ(RavloConfig::Settings().version, "1.0.0");
    RavloCore::OpenDebugConsole();
    // Settings() must hand out the same object on each call, or this write would be lost before
    // the next line reads it.
    RavloConfig::Settings().isDebugMode = true;
    EXPECT_TRUE(RavloConfig::Settings().isDebugMode);
}

} // namespace
} // namespace Ravlo
