#pragma once

#include "Engine/Assets/Assets.h"
#include "RavloSDK/Modules/IRavloAds.h"
#include "RavloSDK/Modules/RavloResultRequest.h"
#include "Scripts/Config/DailyRewardConfig.h"
#include "Scripts/UISystem/UITheme.h"
#include "Scripts/Utilities/SingletonComponent.h"
#include "Services/IStore.h"

namespace Borvane {

class ForceNotifyDialog;

/// The first scene's manager. It brings the game up behind the splash, watches the connection, saves, keeps the daily
/// login count, and is the one way that screens show ads and offerwalls.
class GameManager final : public SingletonComponent<GameManager> {
public:
    static void Describe(TypeBuilder<GameManager>& type);

    /// The start-up chain's progress, which the splash bar follows.
    static float& CurrentLoadingProgress();
    /// The weight that the splash bar gives to the share of content downloaded.
    static float& LoadingAddressPercent();

    static bool IsLogged();
    bool IsInternetConnected() const { return _isInternetConnected; }

    /// The start-up chain. Screens and the stage are ready once it ends.
    Task<> DoInitialize();
    /// One probe of the connection. It never fails.
    Task<> TryGetConnection();
    Task<> LoginAsync();
    Task<> WaitForOpenAdInstall();
    Routine CheckInternet();
    void OnInternetDisconnected();
    Task<> OnInternetConnected();
    /// Shows the notice of a lost connection, unless it shows already.
    void ForceNotify(std::string text);
    Task<> ForceNotifyAsync(std::string text);
    Task<bool> LoginUser();
    Routine SaveDataPeriocdically(float interval);
    /// The daily-login bookkeeping.
    void Login();
    void ShowOpenAppAd();
    void Add500Coin();

    /// Reloads the whole account. An answer that cannot be read is logged and given as a failed reload, so that what
    /// follows an ad or an offerwall still runs.
    static Task<Ravlo::RavloResultRequest> RefreshUser();
    /// Covers the ad with the loading dialog. True once the server has confirmed the reward, which the caller grants.
    Task<bool> ShowAdsReward(Ravlo::RewardAdsPosition adsPosition, std::string rewardCD, std::string reason,
                             std::string placement);
    Task<> ShowInterstitialAds();
    bool HasTapJoy() const;
    Task<bool> ShowTapJoy();
    bool HasFyber() const;
    Task<bool> ShowFyber();
    /// A daily reward: coins, or a skin that is then worn and announced.
    void ClaimReward(eRewardType rewardType, std::string value);
    /// The template key of a screen.
    std::string GetUIString(eUIID id) const { return uiTheme ? uiTheme->GetUIPrefab(id) : UITheme().GetUIPrefab(id); }

    /// The product that removes ads. Nothing sets it, so no purchase hides the native ads.
    const std::optional<Services::StoreProduct>& RemoveAdsProduct() const { return removeAdsProduct; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit() override;
    void OnFocus(bool hasFocus) override;

    /// The steps of the start-up chain, each after the one before.
    Task<> BringUp();
    Routine IOnInternetDisconnected();
    /// After the launch's login, while the connection is there and the SDK is logged out.
    Task<> LogInAgain();
    void SaveOnExit();

    /// Without one, each screen goes by its own name.
    Asset<UITheme> uiTheme;
    Ref<ForceNotifyDialog> forceNotifyDialog;
    std::optional<Services::StoreProduct> removeAdsProduct;
    bool _isInternetConnected = false;
    bool hasTriedLogin = false;
    Task<> relogin;
    Routine pauseRoutine;
};

} // namespace Borvane
