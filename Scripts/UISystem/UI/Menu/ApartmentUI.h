#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/EventSystem/EventDispatcher.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

/// The apartment's own screen, over its scene: the way home, and the pot of coins to collect once it holds one.
class ApartmentUI final : public StandardScreen {
public:
    static void Describe(TypeBuilder<ApartmentUI>& type);

    /// The close action. A pot of a whole coin or more opens the reward dialog by itself.
    Task<> Init(Parameters parameters) override;

    /// Shows the get-reward button while the pot holds a whole coin.
    void ReloadButtonReward();
    void OnClickButtonGetCoin();
    /// Once: hides the screen, then runs the close action.
    Task<> OnClickButtonHome();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApartmentRewardChanged(Component& sender, const EventParam& param);

    Ref<Button> getRewardButton;
};

} // namespace Borvane
