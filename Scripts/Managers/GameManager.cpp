/*
 * Brings the game up step by step, then serves its screens with login, ads, saves and rewards.
 * OnStart sets two flows going side by side: BringUp, where each step waits for the one before,
 * and CheckInternet, which watches the connection. They share _isInternetConnected and
 * hasTriedLogin, and the watch raises the SDK's connection events, to which BringUp subscribes
 * near its end. The methods that show ads and offerwalls follow one pattern: cover the screen,
 * show, refresh the account where it may have changed, uncover.
 */
#include "Scripts/Managers/GameManager.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/Http.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Fyber/RavloFyberInit.h"
#include "RavloSDK/Modules/GameConfigName.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Tapjoy/RavloSupportTapjoy.h"
#include "Scripts/Config/GlobalInfo.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SaveGame/SaveGameManager.h"
#include "Scripts/SoundSystem/SoundManager.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ForceNotifyDialog.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/SplashScreen.h"
#include "Scripts/Utilities/ParseUtilities.h"
#include "Scripts/Utilities/TimeUtilities.h"

namespace Borvane {
namespace {

using Ravlo::RavloSupport;

constexpr int FrameRate = 60;
constexpr std::size_t TweenCapacity = 200;
constexpr std::size_t SequenceCapacity = 10;

/// The app-open wait tests five times a second.
constexpr int ChecksPerSecond = 5;
// 0.2 s. Waits are counted in whole checks, so a limit of 10 s is 50 checks.
constexpr double CheckInterval = 1.0 / ChecksPerSecond;
constexpr int DefaultAdTimeOut = 10;
constexpr int ShortestAdTimeOut = 5;

/// A probe that gets no answer in this time counts as disconnected, so that the watch never stalls.
constexpr double ProbeTimeout = 10;
constexpr double WatchInterval = 2;
constexpr double PauseInterval = 1;
constexpr float SaveInterval = 3;

constexpr std::string_view DisconnectedText = "No internet connection. Please check your connection or try again.";
constexpr std::string_view StartUpFailedText =
    "Oops!\n The game could not load its content. Please restart the game or reinstall it.";

/// Without the SDK's plug-in there is no page to ask, which counts as no connection.
Task<HttpResponse> Probe() {
    std::string address;
    try {
        address = RavloSupport::ProbeAddress();
    } catch (const std::exception& error) {
        co_return HttpResponse::ConnectionError(error.what());
    }
    co_return co_await Http::Send({.url = std::move(address), .timeout = ProbeTimeout});
}

/// The offerwalls come with the account, so they start after each successful login.
void StartOfferwalls() {
    // A failure here is logged and goes no further, so the login that came before still counts as
    // a success.
    try {
        if (const Ref<Ravlo::RavloFyberInit> fyber = Ravlo::RavloFyberInit::Instance()) fyber->Init().Forget();
        if (const Ref<Ravlo::RavloSupportTapjoy> tapjoy = Ravlo::RavloSupportTapjoy::Instance())
            tapjoy->InstallTapJoy();
    } catch (const std::exception& error) {
        Log::Error("<color=red>Install third party error: {0}</color>", error.what());
    }
}

bool IsAppOpenAdAvailable() {
    return RavloSupport::IsAppOpenAdAvailable();
}

/// Whether the SDK logged in. An answer that it cannot read is a failed login like any other.
Task<bool> TryLogin() {
    try {
        co_return (co_await RavloSupport::LoginAsync()).isSuccess;
    } catch (const TaskCancelled&) {
        // A cancelled task is not a failed login, so the cancellation passes on instead of
        // becoming false.
        throw;
    } catch (const std::exception& error) {
        Log::Warning("<color=red>Login failed: {}</color>", error.what());
    }
    co_return false;
}

/// The loading dialog that covers an ad, or nothing when its screen cannot be had.
Task<Ref<BaseUIComp>> CoverWithLoading() {
    co_return co_await CanvasManager::Push(GameManager::I().GetUIString(eUIID::LoadingDialog));
}

Task<> Uncover(Ref<BaseUIComp> loading) {
    if (loading) co_await loading->Hide();
}

/// The table of a category of skins that a daily reward may give, with the save's choice and the stage's change.
struct SkinReward {
    // Null while the table is not loaded.
    const SkinConfig* table;
    // Stores the skin's id as the player's choice. It has to run before wear, because the
    // background's version reads the id back from the save.
    void (GameSave::*select)(int);
    void (*wear)(const SkinData&);
};

std::optional<SkinReward> SkinRewardOf(eRewardType type) {
    switch (type) {
    case eRewardType::Avatar:
        return SkinReward{DataTableManager::AvatarConfig.Find(), &GameSave::SetAvatarId,
                          [](const SkinData& skin) { LevelManager::I().ChangeAvatar(skin); }};
    case eRewardType::StackObject:
        return SkinReward{DataTableManager::StackObjectConfig.Find(), &GameSave::SetStackObjectId,
                          [](const SkinData& skin) { BackgroundManager::I().ChangeTofu(skin); }};
    case eRewardType::Background:
        return SkinReward{DataTableManager::BackgroundConfig.Find(), &GameSave::SetBackgroundId,
                          [](const SkinData&) { BackgroundManager::I().ChangeBackground().Forget(); }};
    default: return std::nullopt;
    }
}

} // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("uiTheme", &GameManager::uiTheme).Field("forceNotifyDialog", &GameManager::forceNotifyDialog);
}

// The start-up's progress, shared through one static value. BringUp writes 0.1 after the login,
// 0.3 once the save is loaded and 0.4 a frame later.
float& GameManager::CurrentLoadingProgress() {
    struct Progress {
        float value = 0;
    };
    return Static<Progress>().value;
}

float& GameManager::LoadingAddressPercent() {
    struct Weight {
        float value = 0.7f;
    };
    return Static<Weight>().value;
}

bool GameManager::IsLogged() {
    return RavloSupport::IsLoggeds();
}

// Start-up and lifecycle

void GameManager::OnStart() {
    // Only the first scene's manager, which has the notice, brings the game up. One that the accessor makes
    // elsewhere, as a test does, serves the screens' calls and nothing more.
    if (!forceNotifyDialog) {
        Log::Warning("The game manager has no notice of a lost connection, and does not bring the game up");
        return;
    }
    Application::SetTargetFrameRate(FrameRate);
    Tweens::Reserve(TweenCapacity + SequenceCapacity);
    // Neither is awaited, so the connection is already being watched while the game is still
    // loading.
    DoInitialize().Forget();
    CheckInternet().Forget();
}

void GameManager::OnDestroy() {
    Log::Info("Application ending after {} seconds", static_cast<float>(Time::Now()));
    SaveOnExit();
}

void GameManager::OnQuit() {
    Log::Info("Application ending after {} seconds", static_cast<float>(Time::Now()));
    SaveOnExit();
}

// A mobile system may end an app in the background without further notice, so losing the focus
// saves just as quitting does.
void GameManager::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        Log::Info("Application lose focus after {} seconds", static_cast<float>(Time::Now()));
        SaveOnExit();
    }
}

void GameManager::SaveOnExit() {
    // While the app is torn down the save may be gone already, and must not be made anew.
    if (SaveGameManager::Instantiated()) SaveGameManager::I().Save(true, true, true);
}

Task<> GameManager::DoInitialize() {
    // A step that fails ends the chain: what comes after it needs it.
    try {
        co_await BringUp();
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Start-up stopped: {}", error.what());
        ForceNotify(std::string(StartUpFailedText));
    }
}

Task<> GameManager::BringUp() {
    co_await TryGetConnection();
    co_await LoginAsync();
    CurrentLoadingProgress() = 0.1f;
    co_await WaitForOpenAdInstall();

    co_await KeyedAssetManager::I().DoInialize();
    // The tables and everything else loaded by key depend on the catalogue, so the start-up ends
    // here without it.
    if (!KeyedAssetManager::I().HasInit()) throw ContentError("The catalogue of content could not be read");
    // A table that fails to load leaves its slot empty instead of stopping the loading, so the
    // gaps are looked up afterwards and the first one is named in the error.
    co_await DataTableManager::I().DoInitialize();
    if (const auto missing = DataTableManager::MissingTables(); !missing.empty())
        throw ContentError(fmt::format("The table \"{}\" could not be loaded", missing.front()));

    // Registered before the load, and then awaited: the sound settings, the level and the daily
    // login below all need the loaded save.
    GameSave::I().RegisterSaveData();
    SaveGameManager::I().Load(true, true, true);
    co_await Until([] { return GameSave::I().Loaded(); });
    CurrentLoadingProgress() = 0.3f;
    co_await NextFrame();
    CurrentLoadingProgress() = 0.4f;
    co_await Until([] { return SplashScreen::I().IsLoadingFinished(); });
    co_await NextFrame();

    SoundManager::I().soundOn = GameSave::I().SoundOn();
    SoundManager::I().MusicOn(GameSave::I().MusicOn());
    co_await CanvasManager::Init("", GetUIString(eUIID::MainUI), true);
    co_await LevelManager::I().DoInitialize();

    // Taken down after the interface and the level are ready, so that neither is seen half built.
    SplashScreen::I().DeactiveSplashScreen();
    Login();
    // Started after the load, so the periodic saving does not run while the save is still being
    // read.
    SaveDataPeriocdically(SaveInterval).Forget();
    // Subscribed this late, the two handlers miss changes that the watch saw during the start-up.
    // Those changed only the flag, without this manager pausing the game.
    RavloSupport::onInternetDisconnected() += {this, &GameManager::OnInternetDisconnected};
    RavloSupport::onInternetConnected() += {this, &GameManager::OnInternetConnected};
    ShowOpenAppAd();
}

Task<> GameManager::TryGetConnection() {
    try {
        const HttpResponse response = co_await Probe();
        // Only the error text decides. The status of the answer is not looked at, so a server that
        // answers with an error page still counts as a connection.
        _isInternetConnected = response.error.empty();
        if (_isInternetConnected)
            Log::Info("<color=green>Initial check: Connected!</color>");
        else
            Log::Warning("<color=red>Initial check: Disconnected! Error: {}</color>", response.error);
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        // A check that breaks off counts as disconnected, and the start-up goes on.
        _isInternetConnected = false;
        Log::Error("Connection check failed: {}", error.what());
    }
}

Task<> GameManager::LoginAsync() {
    if (co_await TryLogin()) StartOfferwalls();
    // Set whether or not the login succeeded. From here on the watch may log in again, which it
    // must not do alongside the first attempt.
    hasTriedLogin = true;
    co_await WaitForOpenAdInstall();
}

// Waits first for the login and then for the app-open ad, with one count of checks for both, so
// the time spent on the login is taken off the wait for the ad. Running out of time is no failure:
// the method just returns and the start-up goes on without the ad.
Task<> GameManager::WaitForOpenAdInstall() {
    int timeOut = DefaultAdTimeOut;
    int checks = 0;
    const auto elapsed = [&] { return static_cast<float>(checks) / ChecksPerSecond; };

    while (!RavloSupport::IsLoggeds()) {
        co_await Seconds(CheckInterval);
        // The login gets the default limit, as the account's own setting can be read only after
        // it: 50 checks, or 10 s.
        if (++checks >= timeOut * ChecksPerSecond) {
            Log::Warning("<color=red>Login timed out after {} seconds</color>", timeOut);
            break;
        }
    }

    const Ref<Ravlo::RavloUser> user = RavloSupport::GetUser();
    const int delayLoading = user ? user->GetConfig<int>(Ravlo::GameConfigName::DelayLoading) : 0;
    // A setting below 5, or the 0 that stands for no user, gives the default 10. With a setting of
    // 8 and a login that took 15 checks, 8 * 5 - 15 = 25 checks remain, or 5 s.
    timeOut = delayLoading < ShortestAdTimeOut ? DefaultAdTimeOut : delayLoading;
    Log::Info("<color=green>Time duration {0}</color>", timeOut);
    while (true) {
        // After a login that timed out at 50 checks, a limit of 10 s is already used up and the
        // method returns at once, while one of 12 s leaves 10 checks.
        if (checks >= timeOut * ChecksPerSecond) {
            Log::Warning("<color=red>Open App Ad timed out after {} seconds</color>", timeOut);
            co_return;
        }
        if (IsAppOpenAdAvailable() && RavloSupport::IsLoggeds()) {
            Log::Info("<color=green>Open App Ad is available</color>");
            co_return;
        }
        co_await Seconds(CheckInterval);
        // The count goes up after this line, so the time logged leaves out the wait that has just
        // ended.
        Log::Info("<color=green>Open {0}</color>", elapsed());
        ++checks;
    }
}

// The connection

Routine GameManager::CheckInternet() {
    TryGetConnection().Forget();
    co_await NextFrame();
    while (true) {
        const HttpResponse response = co_await Probe();
        if (!response.error.empty() && _isInternetConnected) {
            Log::Warning("<color=red>Disconnected!</color>");
            // Raised before the flag changes, so a listener that reads the flag still sees the old
            // state.
            RavloSupport::onInternetDisconnected()();
            _isInternetConnected = false;
        } else if (response.error.empty() && !_isInternetConnected) {
            Log::Info("<color=green>Connected!</color>");
            RavloSupport::onInternetConnected()();
            _isInternetConnected = true;
        }
        // Logs in again when the connection is there but the session is not. The IsDone test keeps
        // a slow attempt from being replaced by a new one at the next round.
        if (_isInternetConnected && hasTriedLogin && !RavloSupport::IsLoggeds() && relogin.IsDone())
            relogin = LogInAgain();
        // Real time, because the pause for a lost connection sets the time scale to 0 and the
        // watch has to notice the return. The interval starts after the answer, so a probe that
        // times out makes the round about 12 s long.
        co_await RealSeconds(WatchInterval);
    }
}

void GameManager::OnInternetDisconnected() {
    // A pause still running from an earlier outage gives way to the new one, so two of them never
    // restore the time scale in turn.
    pauseRoutine.Cancel();
    pauseRoutine = IOnInternetDisconnected();
}

// Freezes the game until the connection is back and the notice has been closed. While offline the
// notice is asked for every second, so one that the player closes comes up again. All waits are in
// real time, as the time scale is 0.
Routine GameManager::IOnInternetDisconnected() {
    const float scale = Time::Scale();
    Time::SetScale(0);
    ForceNotify(std::string(DisconnectedText));
    co_await RealSeconds(PauseInterval);
    while (!RavloSupport::IsInternetConnected()) {
        ForceNotify(std::string(DisconnectedText));
        co_await RealSeconds(PauseInterval);
    }
    while (forceNotifyDialog && forceNotifyDialog->Object().IsActive()) co_await RealSeconds(PauseInterval);
    // A pause that replaced another one found the scale at 0 already. Restoring that would leave
    // the game frozen, so 0 becomes 1.
    Time::SetScale(scale == 0 ? 1 : scale);
}

Task<> GameManager::OnInternetConnected() {
    // Back from an outage, a login that failed meanwhile is tried again at once.
    if (RavloSupport::IsLoggeds())
        co_await RefreshUser();
    else if (co_await TryLogin())
        StartOfferwalls();
}

Task<> GameManager::LogInAgain() {
    // Offerwalls belong to the session, so a renewed login starts them again.
    if (co_await RavloSupport::LogInAgainAsync()) StartOfferwalls();
}

void GameManager::ForceNotify(std::string text) {
    // The notice in view keeps its text, and the new one is dropped. This lets the pause routine
    // call again and again.
    if (forceNotifyDialog && forceNotifyDialog->Object().IsActive()) return;
    if (forceNotifyDialog) forceNotifyDialog->Show(std::move(text)).Forget();
}

// Returns once no notice is in view. If another one was already showing, its closing is what ends
// the wait, and without a dialog the wait ends at once.
Task<> GameManager::ForceNotifyAsync(std::string text) {
    ForceNotify(std::move(text));
    co_await Until([this] { return !forceNotifyDialog || !forceNotifyDialog->Object().IsActive(); });
}

Task<bool> GameManager::LoginUser() {
    const bool isSuccess = co_await TryLogin();
    if (isSuccess) {
        Log::Info("Login Successfully!");
        StartOfferwalls();
    } else {
        Log::Error("Login Failed");
        // The answer is held back until the player has closed the notice.
        co_await ForceNotifyAsync(std::string(GlobalInfo::SomethingWentWrongText));
    }
    co_return isSuccess;
}

// Saves and the daily login

Routine GameManager::SaveDataPeriocdically(float interval) {
    while (true) {
        // The wait comes first, so the first save falls one interval after the start.
        co_await Seconds(interval);
        SaveGameManager::I().Save(true, true, true);
    }
}

void GameManager::Login() {
    GameSave& save = GameSave::I();
    // Several days away count as one login day, since the count rises by one per call. The free
    // coin is set to 1 and not added to, so unused ones do not pile up.
    if (Utilities::IsNewDay(Utilities::GetCurrentTime(), Utilities::UnixTimestampToDateTime(save.LastPlayedTime()))) {
        save.SetDailyLoginCount(save.DailyLoginCount() + 1);
        save.SetRemainFreeCoinToday(1);
    }
    // Stamped at every login, on a new day or not, and after the comparison with the saved time.
    save.UpdateLastLoginTime();
}

void GameManager::Add500Coin() {
    GameSave::I().EarnCoin(500);
}

void GameManager::ShowOpenAppAd() {
    // The pop-up for the first reward waits for the ad's callback. It needs a user whose
    // first-reward status is on and who has not had the reward yet.
    RavloSupport::ShowOpenAppAd([] {
        const Ref<Ravlo::RavloUser> user = RavloSupport::GetUser();
        if (user && user->FirstRewardAdStatus() && !user->HasGotFistRewardAd()) RavloSupport::ShowPopUpFirstReward();
    });
}

// Ads and offerwalls

Task<Ravlo::RavloResultRequest> GameManager::RefreshUser() {
    // An error becomes a failed result, so callers can await the refresh without a handler of
    // their own. Cancellation still passes through.
    try {
        co_return co_await RavloSupport::RefreshUserAsync();
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("Refreshing the account failed: {}", error.what());
        co_return Ravlo::RavloResultRequest::CreateResultFail(error.what());
    }
}

Task<bool> GameManager::ShowAdsReward(Ravlo::RewardAdsPosition adsPosition, std::string rewardCD, std::string reason,
                                      std::string placement) {
    // Checked before the screen is covered. The player gets a dialog instead of an ad, and the
    // caller gets false, as after a failed ad.
    if (!RavloSupport::IsRewardedVideoAvailable()) {
        co_await CanvasManager::Push(GetUIString(eUIID::NotifyDialog),
                                     {"No reward ads available! Please try again later."});
        co_return false;
    }
    const Ref<BaseUIComp> loading = co_await CoverWithLoading();
    const Ravlo::RavloResutlAds result =
        co_await RavloSupport::ShowVideoRewardAsync(adsPosition, std::move(rewardCD), std::move(placement));
    const std::string_view position = EnumName(adsPosition);
    if (result.isSuccess) {
        Log::Info("Get {0} ads for {1} successfully", position, reason);
        // Done for the shop's position alone, and before the cover is lifted, so the screen below
        // comes back with the refreshed account. The given reason serves only the log.
        if (adsPosition == Ravlo::RewardAdsPosition::Shop) co_await RefreshUser();
    } else {
        Log::Info("Get {0} ads for {1} failed", position, reason);
    }
    co_await Uncover(loading);
    co_return result.isSuccess;
}

Task<> GameManager::ShowInterstitialAds() {
    const Ref<BaseUIComp> loading = co_await CoverWithLoading();
    // The outcome is only logged. The caller goes on in the same way whether an ad was shown or
    // not.
    if (co_await RavloSupport::ShowInterstitialAdAsync())
        Log::Info("Show interstitial ads successfully");
    else
        Log::Info("Show interstitial ads failed");
    co_await Uncover(loading);
}

bool GameManager::HasTapJoy() const {
    return RavloSupport::IsHasTapJoy();
}

Task<bool> GameManager::ShowTapJoy() {
    const Ref<BaseUIComp> loading = co_await CoverWithLoading();
    const bool shown = co_await RavloSupport::ShowTapJoyAsync();
    if (shown) {
        Log::Info("Show TapJoy successfully");
        // The account is read again while the loading dialog still covers the screen.
        co_await RefreshUser();
    } else {
        Log::Info("Show TapJoy failed");
    }
    co_await Uncover(loading);
    co_return shown;
}

bool GameManager::HasFyber() const {
    return RavloSupport::fyberOfferWall().isHas();
}

Task<bool> GameManager::ShowFyber() {
    const Ref<BaseUIComp> loading = co_await CoverWithLoading();
    const bool shown = co_await RavloSupport::fyberOfferWall().ShowAsync();
    if (shown) {
        Log::Info("Show Fyber successfully");
        // As with the other offerwall, the refresh follows a successful showing and ends before
        // the screen is uncovered.
        co_await RefreshUser();
    } else {
        Log::Info("Show Fyber failed");
    }
    co_await Uncover(loading);
    co_return shown;
}

// Coins are parsed from the value and added. For a skin the value is looked up in the table of its
// category, and an unknown type, a table that is not loaded or a skin that is not found gives
// nothing.
void GameManager::ClaimReward(eRewardType rewardType, std::string value) {
    if (rewardType == eRewardType::Coin) {
        if (const auto coins = Utilities::ParseInt(value))
            GameSave::I().EarnCoin(*coins);
        else
            Log::Warning("A reward of \"{}\" coins is no number, and gives nothing", value);
        return;
    }
    const auto reward = SkinRewardOf(rewardType);
    if (!reward || !reward->table) return;
    const SkinData* skin = reward->table->FindSkin(value);
    if (!skin) return;
    // The order matters: the skin is owned before it is chosen, and chosen before it is worn. The
    // dialog comes last and is not awaited.
    GameSave::I().UnlockSkin(*skin);
    (GameSave::I().*reward->select)(skin->id);
    reward->wear(*skin);
    CanvasManager::Push(GetUIString(eUIID::NewSkinDialog), {*skin}).Forget();
}

} // namespace Borvane
