#pragma once

#include "Engine/UI/Label.h"
#include "Scripts/EventSystem/EventDispatcher.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

/// Pays out the apartment's pot of coins, once or doubled by a rewarded ad. It has no way out but a claim.
class ApartmentRewardDialog final : public StandardScreen {
public:
    static void Describe(TypeBuilder<ApartmentRewardDialog>& type);

    /// The whole coins in the pot, which is what a claim pays.
    static int WholeCoins();

    /// Takes no parameters. The camera cannot be dragged while the dialog is open.
    Task<> Init(Parameters parameters) override;
    Task<> Hide() override;

    void LoadUI();
    Task<> OnClickButtonGetReward();
    /// Pays twice the pot as it stands once the ad has paid; a refused ad changes nothing.
    Task<> OnClickButtonGetDoubleReward();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApartmentRewardChanged(Component& sender, const EventParam& param);
    /// Empties the pot into the coins and stamps the rooms.
    static void Pay(int multiplier);

    Ref<Label> rewardText;
    Ref<Label> doubleRewardText;
    /// One ad at a time, so that a second tap cannot pay twice.
    bool watchingAd = false;
};

} // namespace Borvane
