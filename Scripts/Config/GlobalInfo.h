#pragma once

#include <string_view>

namespace Borvane::GlobalInfo {

/// The coins for a watched free-coin ad.
constexpr int CoinAdsReward = 500;
constexpr int FreeCoinReward = 20;

/// The message after a request that the server did not take.
constexpr std::string_view SomethingWentWrongText =
    "Oops!\n Something went wrong. Please check your internet or try again!";

} // namespace Borvane::GlobalInfo
