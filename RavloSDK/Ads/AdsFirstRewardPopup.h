/*
 * Supplies what the common offer popup leaves open, its text and its shared state, and offers the
 * events as static calls that work before any popup object exists.
 */
#pragma once

#include "RavloSDK/Ads/AdsOfferPopup.h"

namespace Ravlo {

/// Offers a new player a one-time bonus for watching a rewarded interstitial.
class AdsFirstRewardPopup final : public AdsOfferPopup {
public:
    static void Describe(TypeBuilder<AdsFirstRewardPopup>& type);

    // Used as a format string at run time, so a literal brace added here would have to be doubled.
    static constexpr std::string_view CONTENT = "Watch a video to earn {0} free <sprite=0> for new player. Claim now!";

    static void Open();
    static Shared& SharedState();
    static Signal<>& OnOpen() { return SharedState().OnOpen; }
    static Signal<>& OnClose() { return SharedState().OnClose; }
    static Signal<>& OnGetReward() { return SharedState().OnGetReward; }
    static bool isShowing() { return SharedState().isShowing; }

private:
    Shared& Statics() const override { return SharedState(); }
    std::string_view Content() const override { return CONTENT; }
};

} // namespace Ravlo
