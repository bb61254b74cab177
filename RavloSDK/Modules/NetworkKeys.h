#pragma once

#include "Engine/Core/Reflection.h"
#include "RavloSDK/Namespace.h"

// An account's settings for each ad network and offerwall. It has the networks whose records it carries.
namespace Ravlo {

enum class Platform { Android, IOS };

enum class AdMode { IronSource, Admob };

struct IronSourceKey {
    static void Describe(TypeBuilder<IronSourceKey>& type);
    std::string ToString() const;

    std::string banner;
    std::string interstitial;
    std::string reward;
    std::string appId;
};

struct TapJoyKey {
    static void Describe(TypeBuilder<TapJoyKey>& type) { type.Field("key", &TapJoyKey::key); }
    std::string ToString() const { return "key = " + key; }

    std::string key;
};

struct FyberKey {
    static void Describe(TypeBuilder<FyberKey>& type) { type.Field("appId", &FyberKey::appId); }
    std::string ToString() const { return "key = " + appId; }

    std::string appId;
};

/// The ad unit of each format, and times in seconds.
struct AdsMobKey {
    static void Describe(TypeBuilder<AdsMobKey>& type);

    std::string bannerId;
    std::string interId;
    std::string rewardedId;
    std::string nativeId;
    std::string openId;
    int minimumAdCountdown = 0;
    std::string rewardedInterstitialKey;
    int rewardedInterstitialWaiting = 0;
    int rewardedInterstitialCountdown = 0;
    /// Whether the first-reward offer is switched on.
    bool firstRewardAdStatus = false;
};

} // namespace Ravlo
