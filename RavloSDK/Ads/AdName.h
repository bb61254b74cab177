#pragma once

namespace Ravlo {

/// The kinds of ad that tracking reports name.
struct AdName {
    static constexpr const char* Banner = "Banner";
    static constexpr const char* OpenAds = "OpenAds";
    static constexpr const char* InterstitialAd = "InterstitialAd";
    static constexpr const char* VideoRewardAds = "VideoRewardAds";
    static constexpr const char* InterstitialRewardAd = "InterstitialRewardAd";
    static constexpr const char* NativeAds = "NativeAds";
};

/// The types of cooldown that the back-end keeps for each use of a rewarded ad.
struct AdRewardType {
    static constexpr const char* shopGemRewardCD = "shopGemRewardCD";
    static constexpr const char* doubleRewardCD = "doubleRewardCD";
    static constexpr const char* levelUpCD = "levelUpCD";
    static constexpr const char* unlockSkinCD = "unlockSkinCD";
    static constexpr const char* shopCoinRewardCD = "shopCoinRewardCD";
    static constexpr const char* gameplayCD = "gameplayCD";
    static constexpr const char* adRewardPopUpCD = "adRewardPopUpCD";
};

} // namespace Ravlo
