#pragma once

#include <string_view>

/// Keys of the back-end's game configuration, for RavloUser::GetConfig.
namespace Ravlo::GameConfigName {

constexpr std::string_view ShopDiamondScale = "rate";
constexpr std::string_view IntersitialRewardDiamondScale = "rateRewardedInterstitial";
constexpr std::string_view DelayLoading = "delayLoading";
constexpr std::string_view FirstRewardAdStatus = "firstRewardAdStatus";

} // namespace Ravlo::GameConfigName
