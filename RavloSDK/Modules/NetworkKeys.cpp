/*
 * Describes the account's ad network records to the reflection layer, tying each text name to the
 * member that holds its value. Both descriptions chain their Field calls on the one builder passed
 * in, and one record can also render itself as text.
 */
#include "RavloSDK/Modules/NetworkKeys.h"

#include <fmt/core.h>

namespace Ravlo {

// Each name is spelled like its member, but the string is separate: renaming a member leaves the
// text name as it was.
void IronSourceKey::Describe(TypeBuilder<IronSourceKey>& type) {
    type.Field("banner", &IronSourceKey::banner)
        .Field("interstitial", &IronSourceKey::interstitial)
        .Field("reward", &IronSourceKey::reward)
        .Field("appId", &IronSourceKey::appId);
}

std::string IronSourceKey::ToString() const {
    return fmt::format("banner = {},interstitial = {},reward = {}appId = {}", banner, interstitial, reward, appId);
}

// Strings, whole numbers and a flag go through the same Field call, which takes the type from the
// member pointer.
void AdsMobKey::Describe(TypeBuilder<AdsMobKey>& type) {
    type.Field("bannerId", &AdsMobKey::bannerId)
        .Field("interId", &AdsMobKey::interId)
        .Field("rewardedId", &AdsMobKey::rewardedId)
        .Field("nativeId", &AdsMobKey::nativeId)
        .Field("openId", &AdsMobKey::openId)
        .Field("minimumAdCountdown", &AdsMobKey::minimumAdCountdown)
        .Field("rewardedInterstitialKey", &AdsMobKey::rewardedInterstitialKey)
        .Field("rewardedInterstitialWaiting", &AdsMobKey::rewardedInterstitialWaiting)
        .Field("rewardedInterstitialCountdown", &AdsMobKey::rewardedInterstitialCountdown)
        .Field("firstRewardAdStatus", &AdsMobKey::firstRewardAdStatus);
}

} // namespace Ravlo
