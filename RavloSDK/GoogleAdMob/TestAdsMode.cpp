/*
 * Runs one SDK call per method, for trying things by hand, and logs the outcome where there is one
 * to tell. The methods stand alone except for one pair: ShowVideo stores a successful result in
 * adResutl, and ReceivedReward claims the reward held in it. Those that await can be suspended
 * until the SDK answers, so other methods may run in between.
 */
#include "RavloSDK/GoogleAdMob/TestAdsMode.h"

#include "Engine/Core/Log.h"
#include "RavloSDK/GoogleAdMob/RavloAdmobNativeAd.h"
#include "RavloSDK/Modules/RavloReward.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"

namespace Ravlo {

void TestAdsMode::Describe(TypeBuilder<TestAdsMode>& type) {
    type.Field("ravloAdmobNative", &TestAdsMode::ravloAdmobNative)
        .Method("Login", &TestAdsMode::Login)
        .Method("ShowVideo", &TestAdsMode::ShowVideo)
        .Method("ReceivedReward", &TestAdsMode::ReceivedReward)
        .Method("ShowUser", &TestAdsMode::ShowUser)
        .Method("GetData", &TestAdsMode::GetData)
        .Method("SetData", &TestAdsMode::SetData)
        .Method("GetAdsId", &TestAdsMode::GetAdsId)
        .Method("ShowToken", &TestAdsMode::ShowToken)
        .Method("ShowBanner", &TestAdsMode::ShowBanner)
        .Method("HideBanner", &TestAdsMode::HideBanner)
        .Method("ShowInterstitial", &TestAdsMode::ShowInterstitial)
        .Method("ShowNativeAd", &TestAdsMode::ShowNativeAd);
}

Task<> TestAdsMode::Login() {
    const RavloResultRequest result = co_await RavloLoginSupport::LoginAsync();
    Log::Info("{}", result.isSuccess ? "Đăng nhập thành công" : "Đăng nhập thất bại");
}

Task<> TestAdsMode::ShowVideo() {
    const RavloResutlAds result = co_await RavloSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal, {}, {});
    // A failed video leaves the earlier result in place, so after one success and one failure
    // ReceivedReward still works on the success.
    if (result.isSuccess)
        adResutl = result;
    else
        Log::Info("Không có phần thưởng");
}

Task<> TestAdsMode::ReceivedReward() {
    // This copy of the pointer keeps the reward alive across the await below, even if another
    // ShowVideo replaces adResutl meanwhile.
    const std::shared_ptr<RavloReward> reward = adResutl.reward;
    // Also covers a successful result that carries no reward; either way nothing is logged.
    if (!reward) co_return;
    const RavloResultRequest result = co_await reward->ReceivedAsync();
    Log::Info("{}", result.isSuccess ? "Nhận thưởng thành công!" : "Nhận thưởng thất bại!");
}

void TestAdsMode::ShowUser() {
    const Ref<RavloUser> user = RavloSupport::GetUser();
    Log::Info("{}", user ? user->ToString() : "No user");
}

void TestAdsMode::GetData() {
    // The returned data is neither kept nor logged here.
    if (const Ref<RavloUser> user = RavloSupport::GetUser()) static_cast<void>(user->GetData());
}

void TestAdsMode::SetData() {
    const Ref<RavloUser> user = RavloSupport::GetUser();
    if (!user) return;
    user->SetGameData("mmmmmmmmmm");
    Log::Info("Save Data Success");
}

Task<> TestAdsMode::GetAdsId() {
    const std::optional<std::string> id = co_await RavloLoginSupport::GetAdsID();
    // Without an id the log gets an empty line.
    Log::Info("{}", id.value_or(""));
}

void TestAdsMode::ShowToken() {
    const std::string& token = RavloHttpSupport::Token();
    // Enough to tell whether there is a token and whether it changed, and nothing that would let it be used.
    if (token.empty())
        Log::Info("Token: none");
    else
        Log::Info("Token: ***, {} characters", token.size());
}

void TestAdsMode::ShowBanner() {
    RavloSupport::ShowBanner(RavloBannerPosition::TOP, "Banner", AdBannerSize::Default, {0, 0});
}

void TestAdsMode::HideBanner() {
    RavloSupport::HideBanner();
}

Task<> TestAdsMode::ShowInterstitial() {
    const bool shown = co_await RavloSupport::ShowInterstitialAdAsync();
    Log::Info("{}", shown ? "ShowInterstitial success" : "ShowInterstitial fail");
}

void TestAdsMode::ShowNativeAd() {
    // The empty callbacks replace those that another caller gave this component, so that caller no
    // longer hears of a load or a payment.
    if (ravloAdmobNative) ravloAdmobNative->RequestNativeAd({}, {});
}

} // namespace Ravlo
