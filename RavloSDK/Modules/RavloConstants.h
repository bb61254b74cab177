/*
 * Gathers the request paths in one place, each starting with a slash and carrying no host.
 * LoginUser posts to Login, LoadUser gets Info, and RavloReward::ReceivedAsync posts to Received.
 */
#pragma once

/// The paths of the back-end's endpoints.
namespace Ravlo::RavloConstants::Http {

constexpr const char* Login = "/api/v1/user/login";
constexpr const char* Info = "/api/v1/user/info";
constexpr const char* SaveData = "/api/v1/user/sync";
constexpr const char* Reward = "/api/v1/user/reward";
constexpr const char* Received = "/api/v1/user/reward/received";
constexpr const char* typeAds = "/api/v1/user/type-ads";
constexpr const char* tapjoyClick = "/api/v1/user/tapjoy-click";
constexpr const char* fyberClick = "/api/v1/user/fyber-click";
constexpr const char* adTrackingClick = "/api/v1/user/ads/cl-tr";
constexpr const char* adTrackingShow = "/api/v1/user/ads/cl-tr-show-ads";
constexpr const char* IAPGetShop = "/api/v1/shop";
constexpr const char* IAPVerify = "/api/v1/shop/verify";

// This is also the prefix of every path here but the two shop ones. Each path is written out in
// full, so changing this constant changes none of the others.
constexpr const char* User = "/api/v1/user";
constexpr const char* Coin = "/api/v1/user/coin";
constexpr const char* Money = "/api/v1/user/money";
constexpr const char* Exp = "/api/v1/user/exp";
constexpr const char* LevelMapCurrent = "/api/v1/user/level-map-current";
constexpr const char* HighRecord = "/api/v1/user/high-record";
constexpr const char* WinLose = "/api/v1/user/win-lose";

} // namespace Ravlo::RavloConstants::Http
