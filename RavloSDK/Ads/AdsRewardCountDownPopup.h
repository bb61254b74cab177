#pragma once

#include "RavloSDK/Ads/AdsOfferPopup.h"

namespace Ravlo {

/// Offers an idle player a rewarded interstitial, which starts by itself when the count-down reaches 0.
class AdsRewardCountDownPopup final : public AdsOfferPopup {
public:
    static void Describe(TypeBuilder<AdsRewardCountDownPopup>& type);

    static constexpr std::string_view CONTENT = "WATCH A VIDEO TO EARN {0} <sprite=0>";

    static void Open();
    static Shared& SharedState();
    static Signal<>& OnOpen() { return SharedState().OnOpen; }
    static Signal<>& OnClose() { return SharedState().OnClose; }
    static Signal<>& OnGetReward() { return SharedState().OnGetReward; }
    static bool isShowing() { return SharedState().isShowing; }
    /// Seconds left; the ads component writes it each frame.
    static float& CountDownTime();

    Ref<Button> _cancelButton;
    Ref<Label> _countDownText;

private:
    Shared& Statics() const override { return SharedState(); }
    std::string_view Content() const override { return CONTENT; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
};

} // namespace Ravlo
