#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Scripts/Config/SkinConfig.h"

namespace Borvane {

/// The skin collection's panel for a locked skin: its picture, and the way to unlock it that its row names.
class SkinDetail final : public Component {
public:
    static void Describe(TypeBuilder<SkinDetail>& type);

    /// Stores the skin and the routes, and fills the panel. The dialog sets them itself, so nothing calls this.
    void DoInitialize(SkinData skin, Callback<> onBuy, Callback<> onAds, Callback<> onGacha, Callback<> onDaily);
    /// Fills the panel from `openingSkin`.
    void Reload();

    void OnClickButtonBuy();
    void OnClickButtonAds();
    void OnClickButtonGacha();
    void OnClickButtonDailyLogin();

    /// The skin shown.
    std::optional<SkinData> openingSkin;
    Callback<> onClickButtonBuy;
    Callback<> onClickButtonAds;
    Callback<> onClickButtonGacha;
    Callback<> onClickButtonDailyLogin;

private:
    Ref<Label> skinNameText;
    Ref<Image> skinIcon;
    Ref<SceneObject> coinObject;
    Ref<Label> coinText;
    Ref<SceneObject> gemObject;
    Ref<Label> gemText;
    Ref<SceneObject> conditionObject;
    Ref<Label> conditionText;
    Ref<Slider> unlockProgress;
    Ref<Label> progressText;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> buyButtonMask;
    Ref<SceneObject> adsButton;
    Ref<SceneObject> goGachaButton;
    Ref<SceneObject> goDailyButton;
};

} // namespace Borvane
