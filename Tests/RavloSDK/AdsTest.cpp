/*
 * Plays the SDK's ad formats from request to payment, with a local network supplying the ads and a
 * local back-end confirming the rewards. A test usually calls Ready to log in and have ads loaded,
 * starts a show, finds the ad as a canvas named "Ad", lets simulated time run and closes it with a
 * tap that goes through the input system. The outcome is then read from the awaited result, the
 * account's money, the recorded requests, the analytics events and the logged errors. Loading and
 * showing take frames, so most steps wait with RunUntil under a time limit.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Placement.h"
#include "Engine/UI/RectTransform.h"
#include "RavloSDK/Ads/AdsFirstRewardPopup.h"
#include "RavloSDK/Ads/AdsRewardCountDownPopup.h"
#include "RavloSDK/GoogleAdMob/RavloAdModAd.h"
#include "RavloSDK/GoogleAdMob/RavloAdmobNativeAd.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Services/Local/LocalAdNetwork.h"
#include "Tests/SdkSupport/SdkTest.h"

#include <functional>

namespace Ravlo {
namespace {

using namespace testing;
using Backend::Fault;
using Engine::Ref;
using Services::AdFormat;

/// The SDK with the local ad network, against the local back-end.
class Ads : public Testing::SdkTest {
protected:
    /// The idle offer waits long enough not to come in the way of a test that is not about it.
    std::string BackendSettings() const override {
        // The tests below rely on these numbers: 5 seconds is the least gap before an app-open ad,
        // a shop reward adds 5 to the money, and the first-reward popup adds 10.
        return R"({"networks": {"adMob": {"minimumAdCountdown": 5}}, "rewards": {"shop": 5, "interstitial": 10}})";
    }

    static Services::LocalAdNetwork& Network() {
        // Casting to a reference throws if another kind of network is registered, so a wrong setup
        // can't go unnoticed.
        return dynamic_cast<Services::LocalAdNetwork&>(Service<Services::IAdNetwork>());
    }

    /// Logs in and waits for the four formats to load.
    RavloUser& Ready() {
        RavloUser& user = LogIn();
        // An ASSERT can't be used in a function that returns a value, so a failed wait is recorded
        // and the test goes on.
        EXPECT_TRUE(RunUntil(
            [] { return RavloSupport::IsRewardedVideoAvailable() && RavloSupport::IsAppOpenAdAvailable(); }, 10));
        // Empties the record, so that a test counts its own requests and not those of the login.
        TakeRequests();
        return user;
    }

    /// The topmost object of that name that is shown under a canvas's root.
    static Ref<SceneObject> Shown(std::string_view root, std::string_view path = {}) {
        // The loop runs to the end, so the last canvas of that name decides. The result is empty
        // when no canvas matches or the path isn't found.
        Ref<SceneObject> found;
        for (const Ref<Canvas>& canvas : World::FindAll<Canvas>())
            if (canvas->Object().name == root)
                found = path.empty() ? Ref(canvas->Object()) : canvas->Object().Find(path);
        return found;
    }

    void TapOn(std::string_view root, std::string_view path) {
        const Ref<SceneObject> object = Shown(root, path);
        // The assertion leaves this helper and not the calling test, which goes on without the
        // tap.
        ASSERT_TRUE(object) << root << "/" << path << " is not shown";
        // The tap is a touch at the object's centre on the screen, so anything lying over it would
        // take it instead.
        Tap(Placement::Of(*object).value().ScreenRect().Center());
    }

    /// Watches the ad that is shown for so many seconds, and closes it.
    void Watch(double seconds) {
        // The time starts once the ad is up and not at the call. The local rewarded ad pays after
        // 3 seconds, so tests pass 3.5 to earn the reward and 1.5 to miss it.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("Ad")); }, 5));
        RunFor(seconds);
        TapOn("Ad", "Close");
        EXPECT_TRUE(RunUntil([] { return !Shown("Ad"); }, 1));
    }

    /// Shows an interstitial at the time scale `atShow`, sets `whileUp` and does `meanwhile` while it is up, closes it,
    /// and gives the time scale a frame later.
    float TimeScaleAfterAnAd(float atShow, float whileUp, const std::function<void()>& meanwhile = [] {}) {
        Time::SetScale(atShow);
        const auto shown = RavloSupport::ShowInterstitialAdAsync();
        // Returning -1 gives the caller a value that no expected time scale equals.
        if (!RunUntil([] { return static_cast<bool>(Shown("Ad")); }, 5)) {
            ADD_FAILURE() << "The ad is not shown";
            return -1;
        }
        Time::SetScale(whileUp);
        meanwhile();
        TapOn("Ad", "Close");
        EXPECT_TRUE(Await(shown));
        // The time scale is read a frame after the close, once the SDK has had its turn to restore
        // it.
        RunFrames(1);
        return Time::Scale();
    }

    int Count(std::string_view request) {
        // Taking the lines uses them up, so a second call would count just what came in between.
        const auto lines = TakeRequests();
        return static_cast<int>(std::ranges::count(lines, request));
    }
};

TEST_F(Ads, RewardedViewPaysOnlyOnceTheBackEndHasHeardOfItFromTheNetwork) {
    RavloUser& user = Ready();
    const int money = user.Money();
    const auto shown = RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Shop, AdRewardType::shopGemRewardCD);
    Watch(3.5);
    const RavloResutlAds result = Await(shown);
    EXPECT_TRUE(result.isSuccess);
    const auto lines = TakeRequests();
    // Neither order nor further requests matter here, but each of these has to be there.
    EXPECT_THAT(lines,
                IsSupersetOf({"PUT /api/v1/user/type-ads", "POST /api/v1/partner/view", "GET /api/v1/user/reward",
                              "GET /api/v1/user/money", "POST /api/v1/user/ads/cl-tr-show-ads"}));
    EXPECT_EQ(user.Money(), money + 5);
    EXPECT_GT(RavloSupport::GetAdCountDownInfo(AdRewardType::shopGemRewardCD), 0);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_THAT(AnalyticsEvents(), Contains(StartsWith(R"(ad_revenue {"value":0.0012,"currency":"USD")")))
        << "the network's 1200 millionths of a dollar";
}

TEST_F(Ads, RewardedAdClosedBeforeItsCountDownEndsPaysNothingAndAsksNothing) {
    RavloUser& user = Ready();
    const int money = user.Money();
    const auto shown = RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Shop, AdRewardType::shopGemRewardCD);
    Watch(1.5);
    EXPECT_FALSE(Await(shown).isSuccess);
    const auto lines = TakeRequests();
    // An unearned view must not even ask for the reward, since asking is what makes the back-end
    // pay.
    EXPECT_THAT(lines, Not(Contains("GET /api/v1/user/reward")));
    EXPECT_THAT(lines, Not(Contains("POST /api/v1/partner/view")));
    EXPECT_EQ(user.Money(), money);
}

TEST_F(Ads, ConfirmationAsksAgainAfterEachWaitAndGivesUpAfterFive) {
    const struct {
        const char* name;
        int refusals;
        bool success;
        int requests;
        double leastSeconds;
    } cases[] = {
        {"third answer", 2, true, 3, 12},
        {"never", Fault::Always, false, 5, 22},
    };
    Ready();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each round uses up the loaded ad, so the next has to wait for a new one.
        ASSERT_TRUE(RunUntil([] { return RavloSupport::IsRewardedVideoAvailable(); }, 10));
        // Refusals left from an earlier round would otherwise add to those of this one.
        backend->ClearFaults();
        backend->Inject({.kind = Fault::Refuse, .path = "/api/v1/user/reward", .count = each.refusals});
        TakeRequests();
        const auto shown = RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal, AdRewardType::gameplayCD);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("Ad")); }, 5));
        const double began = Time::Now(TimeBase::Real);
        RunFor(3.2);
        // The reward falls due 3 seconds into the ad, 0.2 before this point. The waits are
        // measured from there and not from the close.
        const double rewardedAt = Time::Now(TimeBase::Real) - 0.2;
        TapOn("Ad", "Close");
        EXPECT_EQ(Await(shown).isSuccess, each.success);
        EXPECT_GE(Time::Now(TimeBase::Real) - rewardedAt, each.leastSeconds);
        // Counted from the ad's appearance, this leaves about 3 seconds of slack: the third answer
        // is due at 3 + 12 = 15 and must be in before 18.
        EXPECT_LT(Time::Now(TimeBase::Real) - began, each.leastSeconds + 6);
        EXPECT_EQ(Count("GET /api/v1/user/reward"), each.requests);
    }
}

TEST_F(Ads, ARewardWhoseAnswerIsCutShortAfterTheBackEndPaidIsConfirmedByTheNextCheck) {
    RavloUser& user = Ready();
    const int money = user.Money();
    ASSERT_TRUE(RunUntil([] { return RavloSupport::IsRewardedVideoAvailable(); }, 10));
    // The request is carried out and paid, but its answer arrives damaged. The SDK has to ask
    // again, and the second request must not pay a second time.
    backend->Inject({.kind = Fault::Truncate, .path = "/api/v1/user/reward"});
    TakeRequests();
    const auto shown = RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Shop, AdRewardType::shopGemRewardCD);
    Watch(3.5);
    EXPECT_TRUE(Await(shown).isSuccess);
    EXPECT_EQ(Count("GET /api/v1/user/reward"), 2);
    EXPECT_EQ(user.Money(), money + 5) << "paid once, and shown";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Ads, AConfirmedRewardCountsWhateverItsCooldownsReadLike) {
    // The data texts begin with their own comma because they are put in after the status code; an
    // empty one still leaves a valid object.
    const struct {
        const char* name;
        std::string data;
        const char* error;
    } cases[] = {
        {"no data", "", "Data field is missing in response."},
        {"no table", R"(, "data": {"adsCountdown": 3})", "adsCountdown data is missing."},
        {"a part of a second",
         R"(, "data": {"adsCountdown": {")" + AdCooldownHelper::KeyOf("shopGemRewardCD") + R"(": 12.5}})",
         "The reward's cooldowns are unreadable"},
    };
    Ready();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(RunUntil([] { return RavloSupport::IsRewardedVideoAvailable(); }, 10));
        // This canned answer says yes without any payment, which is why the test looks at the
        // reload of the balance and not at its amount.
        AnswerNext("/api/v1/user/reward", R"({"isSuccess": true, "statusCode": 200)" + each.data + "}");
        TakeRequests();
        const auto shown = RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Shop, AdRewardType::shopGemRewardCD);
        Watch(3.5);
        EXPECT_TRUE(Await(shown).isSuccess);
        EXPECT_EQ(Count("GET /api/v1/user/money"), 1) << "the balance is reloaded all the same";
        // Unreadable cooldowns cost one logged error and leave the success as it is.
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(each.error)));
    }
}

TEST_F(Ads, EveryAwaitedShowCompletesAndAsAFailureWhenInDoubt) {
    Ready();
    // The back-end cannot be told which ad this is.
    backend->Inject({.kind = Fault::Fail, .path = "/api/v1/user/type-ads"});
    EXPECT_FALSE(
        Await(RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal, AdRewardType::gameplayCD)).isSuccess);
    EXPECT_FALSE(Shown("Ad"));

    // A second show while the first is on screen.
    const auto first = RavloSupport::ShowInterstitialAdAsync();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("Ad")); }, 5));
    // The refused second show completes at once as a failure, and must not disturb the first,
    // which still ends well below.
    EXPECT_FALSE(Await(RavloSupport::ShowInterstitialAdAsync()));
    TapOn("Ad", "Close");
    EXPECT_TRUE(Await(first));

    // Nothing loaded, and an ad that fails to show.
    EXPECT_FALSE(Await(RavloSupport::ShowInterstitialAdAsync())) << "the closed one is not reloaded yet";
    ASSERT_TRUE(RunUntil([] { return RavloSupport::IsRewardedVideoAvailable(); }, 10));
    // Makes the network fail at showing a rewarded ad that did load.
    Network().SetFaults(AdFormat::Rewarded, {.shows = true});
    EXPECT_FALSE(
        Await(RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal, AdRewardType::gameplayCD)).isSuccess);
    // Two errors for four failures: the refused interstitials are an ordinary outcome and log
    // nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("type-ads"),
                                          HasSubstr("Rewarded ad failed to open full screen content with error : ")));
}

TEST_F(Ads, FullScreenAdTakesEveryTouchAndGivesBackTheTimeScaleOfItsShow) {
    Ready();
    // The game's scale is 0.5 at the show and 0 while the ad is up, so getting 0.5 back proves
    // that the value of the show was remembered.
    const float after = TimeScaleAfterAnAd(0.5f, 0, [&] {
        Touch({.kind = PointerEvent::Kind::Press, .position = {500, 500}});
        // Read before the release, while the pointer is still down on the ad, when a leak to the
        // game would be visible.
        EXPECT_FALSE(Input::IsHeld() || Input::WasPressed());
        Touch({.kind = PointerEvent::Kind::Release, .position = {500, 500}});
        EXPECT_FALSE(Input::WasReleased());
    });
    EXPECT_EQ(after, 0.5f);
    // Once the ad is gone a tap in the same area must not close it again, so the log still holds
    // one closing.
    Tap({500, 500});
    EXPECT_EQ(Logged("Interstitial ad full screen content closed."), 1);
}

TEST_F(Ads, AdShownWhileTheGameIsPausedLeavesItToWhoeverPausedIt) {
    Ready();
    // The pause ends while the ad is up.
    EXPECT_EQ(TimeScaleAfterAnAd(0, 1), 1);
}

TEST_F(Ads, AccountWithoutAnAdMobRecordGetsNoAdsAndNoError) {
    // The SDK gets its ad settings from the back-end, so the new one must be in place before the
    // relaunch and the login.
    backend = std::make_unique<Backend::Handler>("", Backend::Settings(R"({"networks": {"adMob": null}})"),
                                                 Services::BackendClock(clock));
    Relaunch();
    LogIn();
    // Time enough for ads to load if any had been asked for; without it the checks below would
    // prove nothing.
    RunFor(6);
    EXPECT_FALSE(RavloSupport::IsRewardedVideoAvailable() || RavloSupport::IsAppOpenAdAvailable());
    EXPECT_FALSE(
        Await(RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal, AdRewardType::gameplayCD)).isSuccess);
    EXPECT_FALSE(Await(RavloSupport::ShowInterstitialAdAsync()));
    EXPECT_FALSE(Shown("Ad"));
}

TEST_F(Ads, ClickReportQuitsTheAppOnlyWhenTheBackEndSaysCloseAndNeedsAnAccount) {
    RavloSupport::RequestTrackingAdTypeClick(AdName::NativeAds);
    RunFrames(3);
    EXPECT_THAT(TakeRequests(), IsEmpty()) << "without an account the report is dropped";
    Ready();
    // The 0 has to come first, as nothing here takes back a quit request once it is made.
    for (const int close : {0, 1}) {
        AnswerNext("/api/v1/user/ads/cl-tr",
                   fmt::format(R"({{"statusCode":200,"isSuccess":true,"data":{{"close":{}}}}})", close));
        RavloSupport::RequestTrackingAdTypeClick(AdName::NativeAds);
        RunFrames(3);
        EXPECT_EQ(Application::IsQuitRequested(), close == 1);
    }
    EXPECT_THAT(requests.at(0).body, StartsWith(R"({"adsType":"NativeAds","userId":)"));
}

TEST_F(Ads, BannerIsMadeAgainOnlyForANewPlaceOrSize) {
    Ready();
    // A hidden banner isn't counted, though it still exists.
    const auto banners = [] {
        return static_cast<int>(std::ranges::count_if(
            World::FindAll<Canvas>(), [](const Ref<Canvas>& c) { return c->Object().name == "AdBanner"; }));
    };
    RavloSupport::ShowBanner(RavloBannerPosition::BOTTOM, "Banner");
    EXPECT_TRUE(RunUntil([] { return RavloSupport::IsLoadBanner(); }, 5));
    RavloSupport::HideBanner();
    RunFrames(1);
    EXPECT_EQ(banners(), 0);
    RavloSupport::ShowBanner(RavloBannerPosition::BOTTOM, "Banner");
    RunFrames(1);
    EXPECT_EQ(banners(), 1);
    // Hiding keeps the banner, and showing it again at the same place and size brings back the
    // same one.
    EXPECT_EQ(Logged("Destroying banner Ad"), 0);
    // Two banners are destroyed: the standard one for 336 by 280, and that one for 350 by 280. A
    // change of width alone is enough.
    RavloSupport::ShowBanner(RavloBannerPosition::BOTTOM, "Banner", AdBannerSize::Custom, {336, 280});
    RavloSupport::ShowBanner(RavloBannerPosition::BOTTOM, "Banner", AdBannerSize::Custom, {350, 280});
    RunFrames(1);
    EXPECT_EQ(Logged("Destroying banner Ad"), 2);
    EXPECT_EQ(banners(), 1);
    const Rect area = Placement::Of(*Shown("AdBanner", "Banner")).value().ScreenRect();
    // 350 to 280 is 1.25 and 336 to 280 is 1.2, so the tolerance of 0.01 tells the last size from
    // the one before.
    EXPECT_NEAR(area.Size().x / area.Size().y, 350.0 / 280.0, 0.01);
    EXPECT_NEAR(area.min.y, 0, 0.5);
}

TEST_F(Ads, AppOpenAdComesBackWithTheAppAfterTheLeastGap) {
    Ready();
    // One absence on each side of the 5 seconds set in BackendSettings; the ad from the longer one
    // stays up for the rest of the test.
    for (const double away : {4.0, 6.0}) {
        SCOPED_TRACE(away);
        runtime->SetFocus(false);
        RunFrames(1);
        RunFor(away);
        runtime->SetFocus(true);
        RunFrames(2);
        EXPECT_EQ(static_cast<bool>(Shown("Ad")), away > 5);
    }
    int closed = 0;
    // An ad is already up, so this call can't show another; its callback has to be kept and run
    // when the present ad closes.
    RavloSupport::ShowOpenAppAd([&] { ++closed; });
    TakeErrors();
    TapOn("Ad", "Close");
    RunFrames(1);
    EXPECT_EQ(closed, 1) << "the caller's callback, stored while an ad was already on screen";
}

TEST_F(Ads, IdlePlayerIsOfferedARewardedInterstitialThatStartsByItself) {
    // Replaces the fixture's settings as a whole, so that the offer comes after a short wait.
    backend = std::make_unique<Backend::Handler>(
        "",
        Backend::Settings(
            R"({"networks": {"adMob": {"rewardedInterstitialWaiting": 30, "rewardedInterstitialCountdown": 5}}})"),
        Services::BackendClock(clock));
    Relaunch();
    Ready();
    std::vector<std::string> events;
    RavloSupport::RegisterCountDownPopUpInterstitialAdEvent([&] { events.push_back("open"); },
                                                            [&] { events.push_back("close"); });
    RavloSupport::RegisterORewardInterstitialAdEvent(
        [&] { events.push_back("start"); }, [&](bool success) { events.push_back(success ? "paid" : "unpaid"); });
    // Held down, the count stands still.
    Touch({.kind = PointerEvent::Kind::Press, .position = {10, 10}});
    RunFor(30);
    Touch({.kind = PointerEvent::Kind::Release, .position = {10, 10}});
    EXPECT_THAT(events, IsEmpty());
    const double began = Time::Now(TimeBase::Real);
    ASSERT_TRUE(RunUntil([] { return AdsRewardCountDownPopup::isShowing(); }, 40));
    EXPECT_NEAR(Time::Now(TimeBase::Real) - began, 24, 0.5);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("Ad")); }, 10));
    // The popup reports its closing after the ad has started, and the player has touched nothing.
    EXPECT_THAT(events, ElementsAre("open", "start", "close"));
    RunFor(3.5);
    TapOn("Ad", "Close");
    // The fourth event comes after the back-end has confirmed the view, hence the long limit.
    ASSERT_TRUE(RunUntil([&] { return events.size() == 4; }, 30));
    EXPECT_EQ(events.back(), "paid");
}

TEST_F(Ads, FirstRewardPopupPaysOnceAndSetsTheFlag) {
    RavloUser& user = Ready();
    const int money = user.Money();
    RavloSupport::ShowPopUpFirstReward();
    RunFrames(30);
    TapOn("AdsFirstRewardPopup", "Get");
    Watch(3.5);
    // The 10 is the interstitial reward from BackendSettings.
    EXPECT_TRUE(RunUntil([&] { return user.Money() == money + 10; }, 30));
    // The flag is read after a reload, so it comes from the account on the back-end.
    Await(RavloSupport::RefreshUserAsync());
    EXPECT_TRUE(user.HasGotFistRewardAd());
}

} // namespace
} // namespace Ravlo

namespace Ravlo {
namespace {

/// A native-ad view on a screen of its own.
class NativeAds : public Ads {
protected:
    // The view belongs to the scene, and the reference holds for as long as its screen does.
    RavloAdmobNativeAd& Spawned() {
        SceneObject& canvas = Spawn(R"({"name": "Screen", "Canvas": {}, "CanvasScaler": {"referenceSize": [1080, 1920]},
                                         "Raycaster": {}, "children": [{"template": "NativeAdCard"}]})");
        return *canvas.Find("NativeAdCard")->GetComponent<RavloAdmobNativeAd>();
    }

    static bool Clickable(const RavloAdmobNativeAd& view) {
        // all_of is true for an empty list, so a view with no bound ad has to be ruled out first.
        return !view.ElementColliders().empty() &&
               std::ranges::all_of(view.ElementColliders(), [](const Ref<Button>& each) { return each->IsEnabled(); });
    }
};

TEST_F(NativeAds, AnIconAloneIsShownAsTheAdsOwnElementWhileThereIsAnAdMobComponent) {
    Ready();
    const auto spawnIcon = [&] {
        SceneObject& canvas = Spawn(R"({"name": "Screen", "Canvas": {}, "CanvasScaler": {"referenceSize": [1080, 1920]},
                                        "Raycaster": {}, "children": [{"name": "Icon", "RectTransform": {"size": 200},
                                                                       "RawImage": {}}]})");
        return canvas.Find("Icon")->GetComponent<RawImage>();
    };
    const Ref<RawImage> icon = spawnIcon();
    RavloSupport::RequestNativeAd(icon);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(icon->texture); }, 5));
    EXPECT_TRUE(icon->Object().GetComponent<Button>()) << "the network counts a touch on it as a click";

    // From here on there is no component to serve a request, which must then do nothing: no
    // picture, no button and no error.
    RavloAdModAd::instance()->Object().Destroy();
    const Ref<RawImage> without = spawnIcon();
    RavloSupport::RequestNativeAd(without);
    // An absence proves something only after a wait in which a picture could have come.
    RunFor(2);
    EXPECT_FALSE(without->texture);
    EXPECT_FALSE(without->Object().GetComponent<Button>());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(NativeAds, EachLoadedAdIsBoundOnceAndShowsOneOfItsPictures) {
    Ready();
    RavloAdmobNativeAd& view = Spawned();
    int loads = 0;
    view.RequestNativeAd([&] { ++loads; }, {});
    ASSERT_TRUE(RunUntil([&] { return view.nativeAdHolder->Object().IsActive() && Clickable(view); }, 5));
    const auto picture = [&] { return view.bigImage->sprite; };
    const auto first = picture();
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        EXPECT_EQ(picture(), first) << "the picture stays for as long as the ad";
    }
    // The headline is the advertiser's text, so markup in it is shown as plain characters.
    EXPECT_FALSE(view.adHeadlineText->richText);
    EXPECT_THAT(view.adHeadlineText->text, Not(IsEmpty()));

    view.RequestNativeAd([&] { ++loads; }, {});
    // Made while the request before is still under way. It starts no second load but takes over
    // the callback.
    view.RequestNativeAd([&] { loads += 10; }, {});
    // The count is already 1 from the first ad, so it is the change of picture that ends this
    // wait.
    ASSERT_TRUE(RunUntil([&] { return loads > 0 && picture() != first; }, 5));
    RunFrames(5);
    // 1 from the first ad and 10 from the replaced callback. Keeping the old callback would give
    // 2, and running both 12.
    EXPECT_EQ(loads, 11) << "the second request asked nothing, but its callback replaced the first's";

    TakeRequests();
    TapOn("Screen", "Holder/Action");
    RunFrames(3);
    EXPECT_THAT(TakeRequests(), Contains("POST /api/v1/user/ads/cl-tr"));
    EXPECT_THAT(AnalyticsEvents(), Contains(HasSubstr(R"(native_ad {"Settings":1})")));
    EXPECT_THAT(AnalyticsEvents(), Contains(StartsWith(R"(ad_revenue {"value":0.0003,"currency":"USD")")));
}

TEST_F(NativeAds, OwnLogoAndCallToActionStillTakeTheAdsClicks) {
    Ready();
    RavloAdmobNativeAd& view = Spawned();
    // Set before the request, because the view decides while binding the ad whether to overwrite
    // its own text and logo.
    view.useProvideAdChoicesIcon = view.useProvideAdCTAText = false;
    const std::string ownText = view.adCTAText->text;
    view.RequestNativeAd({}, {});
    ASSERT_TRUE(RunUntil([&] { return Clickable(view); }, 5));
    EXPECT_EQ(view.adCTAText->text, ownText);
    const auto registered = [&](const auto& element) {
        // Exactly one entry: none would lose the click, and two would mean the element was
        // registered twice.
        return std::ranges::count(view.ElementColliders(), element->Object().template GetComponent<Button>()) == 1;
    };
    EXPECT_TRUE(registered(view.adCTAText));
    EXPECT_TRUE(registered(view.adChoicesIcon));
}

TEST_F(NativeAds, ElementsTakeClicksOnlyWhileNoOverlayAndNoScrollEdgeLocksThem) {
    Ready();
    RavloAdmobNativeAd& view = Spawned();
    view.RequestNativeAd({}, {});
    ASSERT_TRUE(RunUntil([&] { return Clickable(view); }, 5));

    SceneObject& overlay = Spawn(R"({"name": "Overlay", "LockAllNativeAdsOnEnable": {}})");
    RunFrames(1);
    EXPECT_FALSE(Clickable(view));
    SceneObject& second = Spawn(R"({"name": "Second", "LockAllNativeAdsOnEnable": {}})");
    // Two overlays were open and one is gone. The lock has to last until the last of them closes,
    // so closing one must not simply unlock the view.
    second.SetActive(false);
    EXPECT_FALSE(Clickable(view)) << "the first overlay is still shown";
    overlay.SetActive(false);
    // No frame runs in between, so the unlocking happens within the SetActive call.
    EXPECT_TRUE(Clickable(view));

    // Half out of a viewport whose top edge cuts through it.
    const Ref<RectTransform> port =
        RectTransform::Of(*Spawn(R"({"name": "Port", "Canvas": {}, "CanvasScaler": {"referenceSize": [1080, 1920]},
        "children": [{"name": "Area", "RectTransform": {"anchors": "Bottom", "pivot": [0.5, 0], "size": [1080, 960]}}]})")
                               .Find("Area"));
    // The area covers the lower 960 of 1920 units, so its top edge lies at mid-screen.
    view.SetViewPort(port);
    RunFrames(1);
    EXPECT_FALSE(Clickable(view));
    // At the full height of 1920 the edge no longer cuts the card, and a frame later it takes
    // clicks again.
    port->size.y = 1920;
    RunFrames(1);
    EXPECT_TRUE(Clickable(view));
}

} // namespace
} // namespace Ravlo
