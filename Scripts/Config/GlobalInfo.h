#pragma once

namespace Borvane::GlobalInfo {

/// The coins for a watched free-coin ad.
constexpr int CoinAdsReward = 500;
constexpr int FreeCoinReward = 20;

} // namespace Borvane::GlobalInfo
