/*
 * Runs the draw screen: a tap hands a callback to `GachaManager`, and the result comes back to
 * `ShowGachaResult`, which announces the cat or explains the refusal. `decided` is set from the
 * tap until that has ended, so the Home button does nothing meanwhile. Price and mask are redrawn
 * on opening, on each coin event while enabled, and after a successful draw.
 */
#include "Scripts/UISystem/UI/Menu/GachaUI.h"

#include "Engine/Tasks/Wait.h"
#include "Scripts/Config/GlobalInfo.h"
#include "Scripts/EventSystem/EventDispatcherExtension.h"
#include "Scripts/Managers/GachaManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/Menu/MainMenuUI.h"

#include <fmt/core.h>

namespace Borvane {
namespace {

/// How long the screen presents a drawn cat before announcing it.
constexpr double ShowTime = 2;

Task<Ref<BaseUIComp>> Push(eUIID id, Parameters parameters) {
    return CanvasManager::Push(GameManager::I().GetUIString(id), std::move(parameters));
}

void OpenShop() {
    // The main menu runs the shop flow, which also unloads the gacha's scene.
    if (const Ref<MainMenuUI> menu = MainMenuUI::I()) menu->OnClickAddDiamond().Forget();
}

} // namespace

void GachaUI::Describe(TypeBuilder<GachaUI>& type) {
    type.Extends<StandardScreen>()
        .Field("animator", &GachaUI::animator)
        .Field("gachaCostText", &GachaUI::gachaCostText)
        .Field("adsRewardText", &GachaUI::adsRewardText)
        .Field("skinNameText", &GachaUI::skinNameText)
        .Field("grayscaleMask", &GachaUI::grayscaleMask)
        .Method("OnClickButtonHome", &GachaUI::OnClickButtonHome)
        .Method("OnClickButtonGacha", &GachaUI::OnClickButtonGacha)
        .Method("OnClickButtonCoinAds", &GachaUI::OnClickButtonCoinAds);
}

void GachaUI::OnEnable() {
    RegisterListener(EventID::CoinChanged, {this, &GachaUI::OnCoinChanged});
}

void GachaUI::OnDisable() {
    RemoveListener(EventID::CoinChanged, {this, &GachaUI::OnCoinChanged});
}

void GachaUI::OnCoinChanged(Component& /*sender*/, const EventParam& /*param*/) {
    ReloadUI();
}

Task<> GachaUI::Init(Parameters parameters) {
    // Copied out before the parameters are moved on below.
    closeCallback = parameters.Optional<Callback<>>(0);
    ReloadUI();
    co_await StandardScreen::Init(std::move(parameters));
}

Task<> GachaUI::Show() {
    co_await Frames(2);
    if (GameSave::I().Diamond() == 0)
        co_await Push(
            eUIID::NotifyDialog,
            {"You don't have any diamonds at the moment. Do you want to go to the shop to get more?", true, OpenShop});
}

void GachaUI::ReloadUI() {
    const GachaManager& gacha = GachaManager::I();
    gachaCostText->text = fmt::format("{0}", gacha.GachaCost());
    adsRewardText->text = fmt::format("+{0}", GlobalInfo::CoinAdsReward);
    // Masks the draw when coins fall short or no cat is left. At a price of 100, 99 coins mask it
    // and 100 do not.
    grayscaleMask->SetActive(GameSave::I().Coin() < gacha.GachaCost() || !gacha.HasGachaRemain());
}

Task<> GachaUI::OnClickButtonHome() {
    if (!Decide()) co_return;
    co_await Hide();
    if (closeCallback) closeCallback();
}

void GachaUI::OnClickButtonGacha() {
    // Shuts the Home button first, as its close action would unload the scene under the draw.
    decided = true;
    GachaManager::I().OnGacha(Callback<bool, std::optional<SkinData>>{this, &GachaUI::OnGachaResult});
}

void GachaUI::OnGachaResult(bool success, std::optional<SkinData> skin) {
    ShowGachaResult(success, std::move(skin)).Forget();
}

Task<> GachaUI::ShowGachaResult(bool success, std::optional<SkinData> skin) {
    if (!success) {
        // A refusal that still names a skin is a lack of coins; one without a skin is an empty
        // machine.
        co_await Push(eUIID::NotifyDialog, {skin ? "Not enough coins!" : "No more cats!"});
    } else {
        // A success must carry a skin, which is read from here on.
        skinNameText->text = skin->nameId;
        animator->Play("Gacha_Show");
        co_await Seconds(ShowTime);
        ReloadUI();
        // Ends once the dialog has closed itself, so with its default 5 s the Home button stays
        // shut for about 7 s.
        co_await Push(eUIID::NewSkinDialog, {*skin});
    }
    decided = false;
}

Task<> GachaUI::OnClickButtonCoinAds() {
    // The reward is paid once the ad call answers yes; a no pays nothing.
    if (co_await GameManager::I().ShowAdsReward(Ravlo::RewardAdsPosition::Normal, "shopCoinRewardCD", "Gacha Free Coin",
                                                ""))
        GameSave::I().EarnCoin(GlobalInfo::CoinAdsReward);
}

} // namespace Borvane
