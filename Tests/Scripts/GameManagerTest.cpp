/*
 * Starts the whole game against a back-end made for the case and checks what happens from the
 * splash screen on. The first fixture launches the main scene and watches GameManager load
 * content, log in and wait for app-open ads; its cases vary the account, the network and the
 * faults of the back-end. The second begins once the splash has gone and covers lost connections,
 * saving, the change of day and rewards. What is stored in the data folder outlasts a relaunch,
 * and the clock can be shifted between launches.
 */
#include "Scripts/Managers/GameManager.h"

#include "Backend/Fault.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/Http.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Scripts/Gameplay/CharactertAnimation.h"
#include "Scripts/Gameplay/PlayerController.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ForceNotifyDialog.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/SplashScreen.h"
#include "Services/Local/LocalAdNetwork.h"
#include "Services/Local/LocalServices.h"
#include "Tests/Scripts/GameTest.h"
#include "Tests/SdkSupport/SdkTest.h"

#include <fmt/format.h>

namespace Borvane {
namespace {

using namespace std::chrono_literals;
using Ravlo::RavloSupport;
using testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre, testing::Ge,
    testing::HasSubstr, testing::Le;

/// An ad network that shows nothing and tells what it was asked.
class RecordingAds final : public Tracked, public Ravlo::IRavloAds {
public:
    void Init() override {}
    Task<Ravlo::RavloResutlAds> ShowVideoRewardAsync(Ravlo::RewardAdsPosition, std::string type, std::string) override {
        calls.push_back("reward " + type);
        co_return Ravlo::RavloResutlAds{.isSuccess = rewardSucceeds};
    }
    void ShowBanner(Ravlo::RavloBannerPosition, const std::string& placement, Ravlo::AdBannerSize size,
                    IVec2 customSize) override {
        calls.push_back(fmt::format("banner {} {} {}x{}", placement, EnumName(size), customSize.x, customSize.y));
    }
    void HideBanner() override { calls.push_back("hide banner"); }
    // Interstitials are answered but not noted, so they do not show up in the lists of calls that
    // the cases compare.
    Task<bool> ShowInterstitialAdAsync(std::string) override { co_return true; }
    Task<Ravlo::RavloResutlAds> ShowRewardInterstitialAsync(Ravlo::RewardAdsPosition) override { co_return {}; }
    bool IsRewardedVideoAvailable() const override { return hasReward; }
    void ShowOpenAppAD() override {
        // The ad is reported as closed within the same call, so a start-up with this network loses
        // no time to it.
        calls.push_back("open app ad");
        OnOpenAdClosed();
    }

    // Empties the list, so two calls in a row split the record into what came before and after the
    // first.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Off by default: a case that wants to show a rewarded ad has to switch it on.
    bool hasReward = false;
    bool rewardSucceeds = true;
    std::vector<std::string> calls;
};

/// The first scene, with the SDK and a back-end of its own.
class StartUp : public WithGame<Testing::SdkTest> {
protected:
    // Reads adFaults and withAds once per launch, so a case that changes them must relaunch before
    // they count. The faults are handed over before the first scene starts, because start-up
    // itself asks for an ad. The cast throws if the registered network is of another type.
    void Launch() override {
        auto& network = dynamic_cast<Services::LocalAdNetwork&>(Service<Services::IAdNetwork>());
        for (const auto& [format, faults] : adFaults) network.SetFaults(format, faults);
        runtime->Launch("Main");
        if (withAds) RavloSupport::SetRavloAds(ads);
    }

    /// Starts against a back-end with these settings. A new player has nothing on the device but its identity.
    void LaunchWith(std::string backendSettings, bool newPlayer = true) {
        // The old game has to end before its folder is emptied, because quitting saves: ended
        // later, it would write its progress back for the new player to find. It also must not
        // outlive the back-end that is replaced below.
        runtime.reset();
        if (newPlayer)
            for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
                if (entry.path().filename() != "device.json") std::filesystem::remove_all(entry.path());
        // The back-end reads the test's clock, so shifting that clock moves the server's time as
        // well.
        backend = std::make_unique<Backend::Handler>("", Backend::Settings(std::move(backendSettings)),
                                                     Services::BackendClock(clock));
        log.clear();
        Relaunch();
    }

    int LoggedNow(std::string_view text) const { return Logged(text); }

    static bool SplashIsUp() { return SplashScreen::I().Object().IsActive(); }

    /// Runs until the splash has gone, and gives the seconds that took.
    double Started() {
        // Measured in real time, because game time can be scaled or stand still.
        const double start = Time::Now(TimeBase::Real);
        EXPECT_TRUE(RunUntil([] { return !SplashIsUp(); }, 120)) << "the splash never went";
        return Time::Now(TimeBase::Real) - start;
    }

    /// The text of the notice of a lost connection, or nothing while it is closed.
    static std::optional<std::string> Notice() {
        const Ref<ForceNotifyDialog> dialog = World::FindAny<ForceNotifyDialog>();
        if (!dialog) return std::nullopt;
        return dialog->Object().Find("Message")->GetComponent<Label>()->text;
    }

    bool withAds = false;
    RecordingAds ads;
    /// Most of these cases are about the waits for an app-open ad that never comes.
    std::map<Services::AdFormat, Services::LocalAdNetwork::Faults> adFaults{
        {Services::AdFormat::AppOpen, {.loads = true}}};
};

/// The game once it has come up.
class Running : public StartUp {
protected:
    void SetUp() override {
        StartUp::SetUp();
        // The text "pp open ad" lacks its first letter so that it matches with a capital or a
        // small one. An empty list of errors passes as well.
        Started();
        // Until the main menu exists, its screen is missing; and most cases have no app-open ad.
        EXPECT_THAT(TakeErrors(), Each(AnyOf(HasSubstr("MainUI"), HasSubstr("pp open ad"))));
    }

    // Keeps the data folder and the back-end, unlike LaunchWith, so the next run continues from
    // what the last one stored.
    void Restart() {
        Relaunch();
        Started();
        TakeErrors();
    }

    /// Gives the real seconds until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now(TimeBase::Real);
        EXPECT_TRUE(RunUntil(condition, 30));
        return Time::Now(TimeBase::Real) - start;
    }

    static constexpr std::string_view Disconnected =
        "No internet connection. Please check your connection or try again.";
};

TEST_F(StartUp, ChainBringsTheGameUpInOrderAndThenTakesTheSplashAway) {
    std::vector<float> progress;
    double fullAt = 0;
    EXPECT_TRUE(RunUntil([&] {
        // Notes a value only when it differs from the last, so the list holds the steps and not
        // the frames, and fullAt ends up as the time of the last step.
        if (progress.empty() || progress.back() != GameManager::CurrentLoadingProgress()) {
            progress.push_back(GameManager::CurrentLoadingProgress());
            fullAt = Time::Now();
        }
        return !SplashIsUp();
    }));
    EXPECT_THAT(progress, ElementsAre(0, 0.1f, 0.3f, 0.4f));
    EXPECT_LT(Time::Now() - fullAt, 2.5) << "the bar, which aims past its end, fills soon after the last step";
    EXPECT_TRUE(KeyedAssetManager::I().HasInit() && GameSave::I().Loaded());
    EXPECT_TRUE(RavloSupport::IsLoggeds() && GameManager::I().IsInternetConnected());
    EXPECT_TRUE(RavloSupport::onInternetDisconnected().HasHandlers());
    EXPECT_EQ(Logged("Initial check: Connected!"), 2);
    EXPECT_EQ(Logged("Open App Ad timed out after 5 seconds"), 2);
    // Until the main menu exists, its screen is missing.
    EXPECT_THAT(TakeErrors(), Each(AnyOf(HasSubstr("MainUI"), HasSubstr("pp open ad"))));
}

TEST_F(StartUp, ReadsThatTakeFramesKeepTheChainInOrder) {
    // Frames that follow one another with no time between them for the threads that read, as on a device that cannot
    // keep up: a read then takes as many frames as it happens to.
    for (int frame = 0; SplashIsUp() && frame < 60 * 120; ++frame) {
        // The clock has to advance along with each frame, as nothing else moves it in this loop.
        clock.Sleep(FrameTime);
        runtime->Frame(FrameTime);
    }
    ASSERT_FALSE(SplashIsUp());
    // The splash goes once the stage is set up with its background, over the menu...
    EXPECT_TRUE(CanvasManager::IsSpecificUIShown(GameManager::I().GetUIString(eUIID::MainUI)));
    EXPECT_TRUE(BackgroundManager::I().ScrollBackground());
    EXPECT_TRUE(BackgroundManager::I().DefaultTofu());
    // ...and the cat, which the stage does not wait for, comes when its own read is done.
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(LevelManager::I().Cat()->Animation()->Animator()); }, 1));
    EXPECT_THAT(TakeErrors(), Each(AnyOf(HasSubstr("MainUI"), HasSubstr("pp open ad"))));
}

TEST_F(StartUp, AppOpenWaitsLastAsLongAsTheLoginAndTheServersDelaySay) {
    // Start-up waits twice for the ad, and the seconds are the sum of both waits. A delay of 5 or
    // more is used as it is: 5 gives 2 x 5 = 10 and 12 gives 24. With 0 or 4 each wait takes 10 s,
    // which makes 20. A refused login gives 20 too, although the server says 12, because the
    // setting never reaches the game.
    const struct {
        const char* name;
        bool refused;
        int delayLoading;
        double seconds;
    } cases[] = {
        {"no delay", false, 0, 20},
        {"4", false, 4, 20},
        {"5", false, 5, 10},
        {"12", false, 12, 24},
        {"refused, so no account", true, 12, 20},
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(start.name);
        // Doubled braces stand for single ones in the format, so a delay of 4 gives {"gameConfig":
        // {"delayLoading": 4}}.
        LaunchWith(fmt::format(R"({{"gameConfig": {{"delayLoading": {}}}}})", start.delayLoading));
        // Must follow LaunchWith, which makes a new back-end; a fault given to the old one would
        // be lost with it.
        if (start.refused) backend->Inject({.kind = Backend::Fault::Refuse, .count = Backend::Fault::Always});
        const double began = Time::Now(TimeBase::Real);
        ASSERT_TRUE(RunUntil([] { return KeyedAssetManager::I().HasInit(); }, 60));
        EXPECT_NEAR(Time::Now(TimeBase::Real) - began, start.seconds, 0.5);
        EXPECT_EQ(RavloSupport::IsLoggeds(), !start.refused);
        Started();
        TakeErrors();
    }
}

TEST_F(StartUp, WithoutAnAccountTheGameStillComesUpAndNoBannerIsTouchedBeforeThereIsOne) {
    // The order of the cases matters: the offline one keeps the data folder and lives on the
    // account that the logged-in one left there. Without an account no banner is shown or hidden
    // at all. The banner of 336x280 belongs to a login during start-up and is absent when the
    // account comes from the last run.
    const struct {
        const char* name;
        bool refused, offline;
        std::vector<std::string> atLogin, atMenu;
    } cases[] = {
        {"refused", true, false, {}, {"open app ad"}},
        {"logged in",
         false,
         false,
         {"hide banner", "banner Banner Custom 336x280"},
         {"banner Banner Default 0x0", "hide banner", "banner Banner Default 0x0", "open app ad"}},
        {"offline, with the account of the last run",
         false,
         true,
         {},
         {"banner Banner Default 0x0", "hide banner", "banner Banner Default 0x0", "open app ad"}},
    };
    withAds = true;
    for (const auto& start : cases) {
        SCOPED_TRACE(start.name);
        network.SetOnline(!start.offline);
        LaunchWith("{}", !start.offline);
        if (start.refused) backend->Inject({.kind = Backend::Fault::Refuse, .count = Backend::Fault::Always});
        ASSERT_TRUE(RunUntil([] { return KeyedAssetManager::I().HasInit(); }, 60));
        // Splits the calls in two: those made until the content is ready, and those from there
        // until the splash has gone.
        EXPECT_EQ(ads.Take(), start.atLogin);
        Started();
        EXPECT_EQ(ads.Take(), start.atMenu);
        EXPECT_EQ(static_cast<bool>(RavloSupport::GetUser()), !start.refused);
        network.SetOnline(true);
        RunFor(1);
        TakeErrors();
    }
}

TEST_F(StartUp, ALaunchWhoseLoginFailsOnceLogsInAgainAndItsProgressOutlastsTheNextLaunch) {
    const struct {
        const char* name;
        Backend::Fault fault;
    } cases[] = {
        {"unreadable, which throws", {.kind = Backend::Fault::Substitute, .body = "no envelope"}},
        {"half an answer", {.kind = Backend::Fault::Truncate}},
        {"refused", {.kind = Backend::Fault::Refuse}},
        {"an error", {.status = 500}},
    };
    for (const auto& launch : cases) {
        SCOPED_TRACE(launch.name);
        LaunchWith("{}");
        Backend::Fault fault = launch.fault;
        // Limits the fault to the login, so the other requests are answered as usual.
        fault.path = "/api/v1/user/login";
        backend->Inject(fault);
        ASSERT_TRUE(RunUntil([] { return GameSave::I().Loaded(); }, 60)) << "a failed login is no error for the chain";
        // The fault strikes once, so this login can only come from a second attempt made by the
        // game itself, within 5 s.
        EXPECT_TRUE(RunUntil([] { return RavloSupport::IsLoggeds(); }, 5));
        Started();
        GameSave::I().EarnCoin(28);
        // Long enough for the periodic save to store the 28 coins. The relaunch below keeps folder
        // and back-end, so the next login must not replace them with the progress of a new
        // account.
        RunFor(4);

        Relaunch();
        Started();
        EXPECT_EQ(GameSave::I().Coin(), 28);
        TakeErrors();
    }
}

TEST_F(StartUp, ABackendThatRefusesEveryLoginIsAskedLessAndLessOftenUntilItAgrees) {
    LaunchWith("{}");
    backend->Inject({.kind = Backend::Fault::Refuse, .path = "/api/v1/user/login", .count = Backend::Fault::Always});
    Started();
    RunFor(300);
    // Trying every 5 s would make about 60 requests in these 300 s; at most 12 means that the
    // waits grow, and at least 6 that the game does not give up.
    EXPECT_THAT(std::ranges::count(TakeRequests(), std::string("POST /api/v1/user/login")), AllOf(Ge(6), Le(12)));

    backend->ClearFaults();
    EXPECT_TRUE(RunUntil([] { return RavloSupport::IsLoggeds(); }, 65)) << "within the longest wait";
    TakeErrors();
}

TEST_F(StartUp, ALoginAfterTheSplashHasGoneLeavesTheBannerAsItIs) {
    withAds = true;
    network.SetOnline(false);
    LaunchWith("{}");
    Started();
    network.SetOnline(true);
    // Drops the calls made during start-up, so that only those after the late login are judged.
    ads.Take();
    EXPECT_TRUE(Await(RavloSupport::LoginAsync()).isSuccess);
    RunFor(1);
    // This size marks the banner that a login puts up during start-up. Other banner calls are
    // allowed here.
    EXPECT_THAT(ads.Take(), testing::Not(Contains(HasSubstr("336x280"))));
    TakeErrors();
}

TEST_F(StartUp, ContentThatCannotBeLoadedStopsTheSplashWithANotice) {
    LaunchWith("{}");
    // The table's ids are numbers, so a text as id makes it fail to load. It has to be in place
    // before start-up reads the table, and after LaunchWith has made the new runtime.
    AddAsset(AssetKind::Data, "AvatarConfig", R"({"records": [{"id": "first"}]})");
    EXPECT_TRUE(RunUntil([this] { return LoggedNow("Start-up stopped") > 0; }, 60));
    RunFor(5);
    EXPECT_TRUE(SplashIsUp());
    EXPECT_THAT(Notice(), testing::Optional(HasSubstr("could not load its content")));
    // The steps after the failed one are not run, so the save stays unloaded.
    EXPECT_FALSE(GameSave::I().Loaded());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("AvatarConfig")));
}

TEST_F(Running, LostConnectionFreezesTheGameUntilTheNoticeIsClosed) {
    // A pace other than 1 tells a restored scale from one that is merely reset.
    Time::SetScale(0.5f);
    network.SetOnline(false);
    EXPECT_LT(SecondsUntil([] { return Time::Scale() == 0; }), 2.5);
    EXPECT_EQ(Notice(), Disconnected);
    // Game time must not move at all during the 5 s that follow, which pass in real time only.
    const double frozenAt = Time::Now();
    RunFor(5);
    EXPECT_EQ(Time::Now(), frozenAt);
    EXPECT_EQ(Notice(), Disconnected);

    World::FindAny<ForceNotifyDialog>()->OnClickButtonCLose().Forget();
    EXPECT_LT(SecondsUntil([] { return Time::Scale() != 0; }), 1.5);
    EXPECT_EQ(Time::Scale(), 0.5f) << "the scale from before";
    EXPECT_FALSE(Notice());

    // Back and lost again while the notice is open: the pause starts over, and then resumes at the usual pace.
    RunFor(3);
    EXPECT_EQ(Time::Scale(), 0.5f) << "no second report while it stays lost";
    // Drops earlier requests, so the reload of the account found below is due to the connection
    // coming back.
    TakeRequests();
    network.SetOnline(true);
    RunFor(2.5);
    EXPECT_THAT(TakeRequests(), testing::Contains("GET /api/v1/user/info")) << "the account is reloaded";
    network.SetOnline(false);
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 5));
    network.SetOnline(true);
    RunFor(2.5);
    // The second loss finds the game already at scale 0, so there is no pace worth restoring.
    // Closing the notice then gives 1, neither the 0.5 from before nor the 0 that would leave the
    // game frozen.
    network.SetOnline(false);
    RunFor(2.5);
    World::FindAny<ForceNotifyDialog>()->OnClickButtonCLose().Forget();
    EXPECT_LT(SecondsUntil([] { return Time::Scale() != 0; }), 1.5);
    EXPECT_EQ(Time::Scale(), 1);
    network.SetOnline(true);
    RunFor(2.5);
    TakeErrors();
}

TEST_F(Running, NoPeriodicSaveWhileTimeStandsStillButQuittingSaves) {
    GameSave::I().EarnCoin(5);
    Time::SetScale(0);
    RunFor(10);
    // Ten real seconds have passed and the coins are still unsaved, because the periodic save runs
    // on game time.
    EXPECT_TRUE(GameSave::I().DataChanged());
    Time::SetScale(1);
    RunFor(3.5);
    EXPECT_FALSE(GameSave::I().DataChanged());

    // Stops the periodic save again, so the 7 coins can only be stored by quitting: 5 + 7 = 12
    // after the restart.
    Time::SetScale(0);
    GameSave::I().EarnCoin(7);
    Restart();
    EXPECT_EQ(GameSave::I().Coin(), 12);
}

TEST_F(Running, EachNewUtcDayCountsOneLoginAndOneFreeCoinClaim) {
    EXPECT_EQ(GameSave::I().DailyLoginCount(), 1);
    EXPECT_EQ(GameSave::I().RemainFreeCoinToday(), 1);
    // Uses up the claim, so that a later 1 can only come from a new day.
    GameSave::I().SetRemainFreeCoinToday(0);

    clock.Shift(11h); // 23:00 of the same day.
    Restart();
    EXPECT_EQ(GameSave::I().DailyLoginCount(), 1);
    EXPECT_EQ(GameSave::I().RemainFreeCoinToday(), 0);

    // From 23:00 this leads to 00:30 of the next UTC day. The day counts by date and not by 24
    // hours since the last login, as only 12.5 have passed.
    clock.Shift(90min);
    Restart();
    EXPECT_EQ(GameSave::I().DailyLoginCount(), 2);
    EXPECT_EQ(GameSave::I().RemainFreeCoinToday(), 1);
}

TEST_F(Running, AClockSetBackCountsNoLoginDayWhenItIsSetForwardAgain) {
    clock.Shift(24h);
    Restart();
    EXPECT_EQ(GameSave::I().DailyLoginCount(), 2);

    // Back to the first day and forward to the second again: still the one day that was played.
    clock.Shift(-24h);
    Restart();
    // The second day has been counted before and adds nothing. Counting every change of date would
    // give 4 by now.
    clock.Shift(24h);
    Restart();
    EXPECT_EQ(GameSave::I().DailyLoginCount(), 2);

    clock.Shift(24h);
    Restart();
    EXPECT_EQ(GameSave::I().DailyLoginCount(), 3);
}

TEST_F(Running, RewardedAdThatIsNotLoadedIsOnlyAnnounced) {
    adFaults[Services::AdFormat::Rewarded] = {.loads = true};
    Restart();
    std::vector<std::string> pushed;
    // Added after the restart, so the list holds only what the request for the ad opens: the
    // notice and nothing before it.
    CanvasManager::EventOnMenuPushed() +=
        [&](const CanvasManager::Menu& menu) { pushed.emplace_back(menu->Object().name); };
    const auto shown = GameManager::I().ShowAdsReward(Ravlo::RewardAdsPosition::Normal, "gameplayCD", "Revive Ads", "");
    EXPECT_FALSE(Await(shown));
    EXPECT_THAT(pushed, ElementsAre("NotifyDialog"));
    EXPECT_EQ(CanvasManager::IsSpecificUIShown("NotifyDialog")->Object().Find("Message")->GetComponent<Label>()->text,
              "No reward ads available! Please try again later.");
}

TEST_F(Running, ShopRewardReloadsTheAccountBeforeTheCoverGoes) {
    withAds = true;
    ads.hasReward = true;
    Restart();
    std::vector<std::string> requestsWhenUncovered;
    // Takes the requests at the moment a menu closes, so a reload that began only after the cover
    // had gone would be missing from the list.
    CanvasManager::EventOnMenuPopped() += [&](const CanvasManager::Menu&) { requestsWhenUncovered = TakeRequests(); };
    // The Normal position serves as the counter-check: it pays out as well but must not reload the
    // account.
    for (const auto position : {Ravlo::RewardAdsPosition::Normal, Ravlo::RewardAdsPosition::Shop}) {
        SCOPED_TRACE(EnumName(position));
        TakeRequests();
        EXPECT_TRUE(Await(GameManager::I().ShowAdsReward(position, "shopGemRewardCD", "Get Diamond", "")));
        const bool reloaded = std::ranges::count(requestsWhenUncovered, "GET /api/v1/user/info") > 0;
        EXPECT_EQ(reloaded, position == Ravlo::RewardAdsPosition::Shop);
        EXPECT_EQ(Logged(fmt::format("Get {} ads for Get Diamond successfully", EnumName(position))), 1);
    }
}

TEST_F(Running, DailyRewardGivesCoinsOrASkinThatIsWornAndNothingElse) {
    GameManager& manager = GameManager::I();
    const int coins = GameSave::I().Coin();
    // The value is text whose meaning depends on the type: an amount for coins, a name for a skin.
    manager.ClaimReward(eRewardType::Coin, "150");
    manager.ClaimReward(eRewardType::Pet, "1");
    // Neither the pet nor a name that no skin has may change the balance, so it rises by the 150
    // alone.
    manager.ClaimReward(eRewardType::Avatar, "Nobody");
    EXPECT_EQ(GameSave::I().Coin(), coins + 150);

    manager.ClaimReward(eRewardType::Avatar, "Honey");
    // The name leads to record 3, which is put on at once and not just unlocked.
    EXPECT_EQ(GameSave::I().AvatarId(), 3);
    EXPECT_TRUE(GameSave::I().IsOwnedSkin(*DataTableManager::AvatarConfig().GetRecord(3)));
    RunFor(1);
    TakeErrors();
}

} // namespace
} // namespace Borvane
