#include "RavloSDK/Install.h"

#include "Engine/Scene/World.h"
#include "RavloSDK/Ads/AdsFirstRewardPopup.h"
#include "RavloSDK/Ads/AdsRewardCountDownPopup.h"
#include "RavloSDK/Analytics/AnalyticsTest.h"
#include "RavloSDK/Analytics/RavloFireBaseInit.h"
#include "RavloSDK/Fyber/RavloFyberInit.h"
#include "RavloSDK/Fyber/RavloFyberTest.h"
#include "RavloSDK/GoogleAdMob/LockAllNativeAdsOnEnable.h"
#include "RavloSDK/GoogleAdMob/RavloAdModAd.h"
#include "RavloSDK/GoogleAdMob/RavloAdmobNativeAd.h"
#include "RavloSDK/GoogleAdMob/TestAdsMode.h"
#include "RavloSDK/GoogleAdMob/TestLogView.h"
#include "RavloSDK/GoogleAdMob/UnitTestAdsMob.h"
#include "RavloSDK/IAP/RavloIAPManager.h"
#include "RavloSDK/IAP/RavloIAPTest.h"
#include "RavloSDK/Modules/AdvertiseIdManager.h"
#include "RavloSDK/Modules/DomainGameConfig.h"
#include "RavloSDK/Modules/RavloConfig.h"
#include "RavloSDK/Modules/RavloCore.h"
#include "RavloSDK/Modules/ShowHideAds.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "RavloSDK/Tapjoy/RavloSupportTapjoy.h"
#include "RavloSDK/Tapjoy/RavloTapjoyTest.h"

namespace Ravlo {
namespace {

void Apply(const SettingsOverrides& overrides) {
    if (overrides.backend) {
        // Every path brings its own slash.
        const std::string address = overrides.backend->substr(0, overrides.backend->find_last_not_of('/') + 1);
        Assets::Load<DomainGameConfig>("DomainGameConfig")->DomainConfig().prdDomain = address;
    }
    if (overrides.isDebugMode) RavloConfig::Settings().isDebugMode = *overrides.isDebugMode;
    if (overrides.isFakeServer) RavloConfig::Settings().isFakeServer = *overrides.isFakeServer;
}

} // namespace

void Install(Runtime& runtime, const SettingsOverrides& overrides) {
    Apply(overrides);

    // Purchases and the two offerwalls.
    World::Register<RavloFyberInit, RavloIAPManager, RavloSupportTapjoy>();
    runtime.AddLoadHook(&RavloIAPManager::LoadHook);
    runtime.AddLoadHook(&RavloSupportTapjoy::LoadHook);
    runtime.AddLoadHook(&RavloFyberInit::LoadHook);

    World::Register<AdvertiseIdManager, RavloCore, RavloFireBaseInit, RavloHttpSupport, ShowHideAds>();
    runtime.AddLoadHook(&RavloCore::LoadHook);
    runtime.AddLoadHook(&RavloFireBaseInit::LoadHook);
    World::Register<AdsFirstRewardPopup, AdsRewardCountDownPopup, RavloAdmobNativeAd, LockAllNativeAdsOnEnable>();
    runtime.AddLoadHook(&RavloAdModAd::LoadHook);

    // The self-test and the panels of a test scene. Nothing else uses them.
    World::Register<UnitTestAdsMob, TestAdsMode, TestLogView, RavloIAPTest, RavloTapjoyTest, RavloFyberTest,
                    AnalyticsTest>();
}

} // namespace Ravlo
