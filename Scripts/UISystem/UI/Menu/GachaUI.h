#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Label.h"
#include "Scripts/Config/SkinConfig.h"
#include "Scripts/EventSystem/EventDispatcher.h"
#include "Scripts/UISystem/StandardScreen.h"

#include <optional>

namespace Borvane {

/// The capsule machine's screen: the price of a draw, the draw itself with the cat it gives, and a free-coin ad.
class GachaUI final : public StandardScreen {
public:
    static void Describe(TypeBuilder<GachaUI>& type);

    /// The close action comes first.
    Task<> Init(Parameters parameters) override;
    /// Offers the shop while the player has no diamonds.
    Task<> Show() override;

    Task<> OnClickButtonHome();
    void OnClickButtonGacha();
    Task<> OnClickButtonCoinAds();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCoinChanged(Component& sender, const EventParam& param);

    void ReloadUI();
    void OnGachaResult(bool success, std::optional<SkinData> skin);
    /// Runs to its end for each draw, also while another draw's result is shown.
    Task<> ShowGachaResult(bool success, std::optional<SkinData> skin);

    Ref<Animator> animator;
    Ref<Label> gachaCostText;
    Ref<Label> adsRewardText;
    Ref<Label> skinNameText;
    Ref<SceneObject> grayscaleMask;
};

} // namespace Borvane
