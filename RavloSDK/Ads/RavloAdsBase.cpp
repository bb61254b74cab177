/*
 * Wraps ads that report through callbacks into tasks that a caller can await. Each kind of ad has
 * one completion source, which the callbacks finish and which also refuses a second call while the
 * first is pending. For the two rewarded kinds the back-end is told of the ad beforehand, and
 * after a successful ad it is asked for the reward until it confirms or the checks run out. Click
 * and show reports are sent on the side, and the account is reloaded when the game regains focus.
 */
#include "RavloSDK/Ads/RavloAdsBase.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/AdCooldownHelper.h"
#include "RavloSDK/Modules/RavloConstants.h"
#include "RavloSDK/Modules/RavloLoginSupport.h"
#include "RavloSDK/Modules/ServerAnswer.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"

namespace Ravlo {

namespace Paths = RavloConstants::Http;

namespace {

constexpr int RequestTimeout = 20;
/// Game seconds between two reloads of the account on regaining focus.
constexpr double FocusReloadGap = 5;

template <class T>
bool IsPending(const std::optional<CompletionSource<T>>& source) {
    // A finished source counts as free and is replaced by the next call.
    return source && !source->IsDone();
}

bool Succeeded(const WebRequest& request) {
    return request.result == HttpResult::Success;
}

} // namespace

Task<bool> RavloAdsBase::ShowInterstitialAdAsync(std::string placement) {
    // Both spellings lead to the same pending source, so they cannot run two ads at once.
    co_return co_await ShowInterstitialAdAync(std::move(placement));
}

Task<bool> RavloAdsBase::ShowInterstitialAdAync(std::string placement) {
    // The second caller gets its answer at once, and the callbacks of the running ad stay
    // untouched.
    if (IsPending(interstitial)) co_return false;
    const CompletionSource<bool> source = interstitial.emplace();
    // Both callbacks are set before the ad is shown, so an outcome reported during that call is
    // not lost. They hold the source itself, not the member that a later call replaces.
    InterstitialOnAdSuccess = Callback<>(this, [source] { source.TrySetResult(true); });
    InterstitialOnAdFailed = Callback<>(this, [source] { source.TrySetResult(false); });
    ShowInterstitialAd(placement);
    co_return co_await source.GetTask();
}

Task<RavloResutlAds> RavloAdsBase::ShowVideoRewardAsync(RewardAdsPosition position, std::string rewardAdCDType,
                                                        std::string placement) {
    co_return co_await ShowRewardAdsAsync(position, std::move(rewardAdCDType), std::move(placement));
}

Task<RavloResutlAds> RavloAdsBase::ShowRewardAdsAsync(RewardAdsPosition position, std::string rewardAdCDType,
                                                      std::string placement) {
    if (IsPending(rewarded)) co_return RavloResutlAds::CreateResultFail();
    // Set before the first wait, so that a second call made during the request is already refused.
    const CompletionSource<RavloResutlAds> source = rewarded.emplace();
    const std::string body = JsonObject()
                                 .Add("typeAds", static_cast<int>(position))
                                 .Add("typeAdsCountdown", AdCooldownHelper::KeyOf(rewardAdCDType))
                                 .Text();
    // The ad is not shown unless the back-end has accepted its position and cooldown key, since
    // the reward is fetched from there later.
    if (!Succeeded(co_await RavloHttpSupport::SendRequest(Paths::typeAds, "PUT", body, RequestTimeout))) {
        // The source must be finished here too. Left pending, it would make each later call fail
        // at the first check.
        source.TrySetResult(RavloResutlAds::CreateResultFail());
        co_return RavloResutlAds::CreateResultFail();
    }
    // A watched ad does not finish the call yet; that is left to `ConfirmReward`, which runs on
    // its own.
    RewardedOnAdSuccess =
        Callback<>(this, [source, position] { ConfirmReward(source, position, Confirmation::Rewarded).Forget(); });
    RewardedOnAdFailed = Callback<>(this, [source] { source.TrySetResult(RavloResutlAds{}); });
    ShowRewardAds(placement);
    co_return co_await source.GetTask();
}

Task<RavloResutlAds> RavloAdsBase::ShowRewardInterstitialAsync(RewardAdsPosition position) {
    if (IsPending(rewardedInterstitial)) co_return RavloResutlAds::CreateResultFail();
    const CompletionSource<RavloResutlAds> source = rewardedInterstitial.emplace();
    // No cooldown key is sent for this kind, and `ConfirmReward` accordingly takes no cooldowns
    // from the answer.
    const std::string body = JsonObject().Add("typeAds", static_cast<int>(position)).Text();
    if (!Succeeded(co_await RavloHttpSupport::SendRequest(Paths::typeAds, "PUT", body, RequestTimeout))) {
        source.TrySetResult(RavloResutlAds::CreateResultFail());
        co_return RavloResutlAds::CreateResultFail();
    }
    RewardedIntersitialOnAdSuccess = Callback<>(
        this, [source, position] { ConfirmReward(source, position, Confirmation::RewardedInterstitial).Forget(); });
    RewardedIntersitialOnAdFailed = Callback<>(this, [source] { source.TrySetResult(RavloResutlAds{}); });
    ShowRewardIntersitialAds();
    co_return co_await source.GetTask();
}

// Waits and asks once for each entry of `RewardChecks`, and stops at the first confirmation. If
// none comes, the result keeps its default values. The source is finished on each way out, by
// cancellation, by error or at the end.
Task<> RavloAdsBase::ConfirmReward(CompletionSource<RavloResutlAds> source, RewardAdsPosition position,
                                   Confirmation kind) {
    RavloResutlAds result;
    try {
        for (const double wait : RewardChecks) {
            // The wait comes before the request, so the first check is delayed as well.
            co_await RealSeconds(wait);
            if (const std::optional<JsonNode> envelope = co_await FetchReward()) {
                // Recorded before the cooldowns and the money are handled, so an error in
                // reloading the money does not turn a confirmed reward into a failure.
                result.isSuccess = true;
                if (kind == Confirmation::Rewarded) TakeCooldowns(*envelope);
                break;
            }
            Log::Info("không có phần thưởng, đang thử lại");
        }
        // A rewarded interstitial reloads the money for any position, a plain rewarded ad just for
        // the shop.
        const bool reloadsMoney = kind == Confirmation::RewardedInterstitial || position == RewardAdsPosition::Shop;
        if (result.isSuccess && reloadsMoney)
            if (const Ref<RavloUser> user = RavloLoginSupport::User()) co_await user->GetMoneyAsync();
    } catch (const TaskCancelled&) {
        // Cancellation is passed on, but the waiting caller first gets what is known so far.
        source.TrySetResult(result);
        throw;
    } catch (const std::exception& error) {
        // The caller covers the ad with a loading dialog, so it must hear an outcome whatever happens.
        Log::Error("Confirming the reward failed: {}", error.what());
    }
    source.TrySetResult(result);
}

// Nothing means no confirmation yet. A failed request, an unreadable answer and a refusal all look
// the same to the caller, which goes on to its next check.
Task<std::optional<JsonNode>> RavloAdsBase::FetchReward() {
    const WebRequest request = co_await RavloHttpSupport::SendRequest(Paths::Reward, "GET", "", RequestTimeout);
    if (!Succeeded(request)) co_return std::nullopt;
    // An answer cut short may come after the back-end paid, and the next check is answered with the same reward.
    std::optional<ServerAnswer> answer;
    try {
        answer = ServerAnswer::Of(request);
    } catch (const ContentError& error) {
        Log::Warning("The reward's answer is unreadable: {}", error.what());
        co_return std::nullopt;
    }
    if (!answer->result.isSuccess) co_return std::nullopt;
    // The whole envelope is handed over, because the cooldowns are read from its `data` later.
    co_return std::move(answer->envelope);
}

void RavloAdsBase::TakeCooldowns(const JsonNode& envelope) {
    // The back-end has paid by now, so a table that cannot be read costs the player the cooldowns and not the reward.
    try {
        const std::optional<JsonNode> data = envelope.Find("data");
        // Each missing level is logged and ends the reading, which leaves the cooldowns as they
        // were.
        if (!data || !data->IsObject()) return Log::Error("Data field is missing in response.");
        const std::optional<JsonNode> countdown = data->Find("adsCountdown");
        if (!countdown || !countdown->IsObject()) return Log::Error("adsCountdown data is missing.");
        if (const Ref<RavloUser> user = RavloLoginSupport::User()) user->adCooldownHelper.AssignData(*countdown);
    } catch (const std::exception& error) {
        Log::Error("The reward's cooldowns are unreadable: {}", error.what());
    }
}

void RavloAdsBase::RequestTrackingAdTypeClick(std::string adName) {
    // The caller does not wait for the report, so a slow or failed one does not hold up the ad.
    SendTracking(Paths::adTrackingClick, std::move(adName), true).Forget();
}

void RavloAdsBase::RequestTrackingAdShowSuccess(std::string adName) {
    SendTracking(Paths::adTrackingShow, std::move(adName), false).Forget();
}

// Sends one report on an ad. Clicks and shows differ in their path and in whether the answer is
// read, and the answer to a click can close the game.
Task<> RavloAdsBase::SendTracking(std::string path, std::string adName, bool readsAnswer) {
    // The report names the account, so there is none to send before the first login's outcome.
    const Ref<RavloUser> user = RavloLoginSupport::User();
    if (!user) co_return;
    const std::string body = JsonObject()
                                 .Add("adsType", adName)
                                 .Add("userId", user->Id())
                                 .Add("adsID", user->adsId)
                                 .Add("gamePackage", Application::Identifier())
                                 .Text();
    const WebRequest request = co_await RavloHttpSupport::SendRequest(path, "POST", body, RequestTimeout);
    if (!readsAnswer || !Succeeded(request)) co_return;
    try {
        const JsonNode answer = JsonNode::Parse(request.text, path);
        const auto member = [&](const JsonNode& node, std::string_view name) { return node.Find(name); };
        const auto status = member(answer, "statusCode");
        const auto success = member(answer, "isSuccess");
        const auto data = member(answer, "data");
        // `close` is looked up just when `data` is an object; otherwise it stays empty and the
        // test below fails.
        const auto close = data && data->IsObject() ? member(*data, "close") : std::nullopt;
        // Quits when `statusCode` is 200, `isSuccess` is true and `data.close` is 1. A field that
        // is absent or of another type leaves the game running.
        if (status && status->IsInteger() && status->Integer() == 200 && success && success->IsBool() &&
            success->Bool() && close && close->IsInteger() && close->Integer() == 1)
            Application::Quit();
    } catch (const ContentError& error) {
        Log::Warning("The click report's answer is unreadable: {}", error.what());
    }
}

// Reloads the account when the player comes back, for instance from another app, but not before a
// login.
void RavloAdsBase::OnFocus(bool hasFocus) {
    if (!hasFocus || !RavloLoginSupport::IsLoggeds()) return;
    // After a reload at 100, focus at 105 is still skipped and focus at 106 reloads.
    if (Time::Now() - lastLoadTime <= FocusReloadGap) return;
    // Noted before the load starts, so that quick changes of focus do not start a second one
    // beside it.
    lastLoadTime = Time::Now();
    RavloLoginSupport::LoadUser().Forget();
}

} // namespace Ravlo
