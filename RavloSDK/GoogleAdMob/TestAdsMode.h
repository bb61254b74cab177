#pragma once

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Modules/RavloResutlAds.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

class RavloAdmobNativeAd;

/// A panel for trying the ads and the account by hand. It reports only through the log.
class TestAdsMode final : public Component {
public:
    static void Describe(TypeBuilder<TestAdsMode>& type);

    Task<> Login();
    /// Keeps a successful result for ReceivedReward.
    Task<> ShowVideo();
    /// Nothing before a successful ShowVideo.
    Task<> ReceivedReward();
    void ShowUser();
    void GetData();
    void SetData();
    Task<> GetAdsId();
    /// The token's value never reaches the log.
    void ShowToken();
    void ShowBanner();
    void HideBanner();
    Task<> ShowInterstitial();
    void ShowNativeAd();

    /// The last successful rewarded-ad result.
    RavloResutlAds adResutl;
    Ref<RavloAdmobNativeAd> ravloAdmobNative;
};

} // namespace Ravlo
