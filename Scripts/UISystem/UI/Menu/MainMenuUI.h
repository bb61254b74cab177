#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/EventSystem/EventDispatcher.h"
#include "Scripts/UISystem/StandardScreen.h"
#include "Scripts/UISystem/eUIID.h"

namespace Borvane {

/// The main screen, which turns into the in-round HUD. It stays open under the screens that its buttons open.
class MainMenuUI final : public StandardScreen {
public:
    static void Describe(TypeBuilder<MainMenuUI>& type);

    /// The instance, once one has been created.
    static Ref<MainMenuUI> I();

    Task<> Init(Parameters parameters) override;
    Task<> Show() override;

    void ReloadMainUI();
    /// Back to the menu's pose, redrawn.
    void ReturnMainUI();
    void UpdateHighestScore(int value);
    void UpdateCoin(int value);
    void UpdateDiamond(int value);
    void UpdateCurrentScore(int value);
    void ShowRewardAvatar(bool show);
    void PlayCountDown();
    void ShowMiltstoneFloatingText(int coin);
    void ShowComboFloatingText(int comboBonus);

    Task<> OnClickButtonPlay();
    Task<> OnClickButtonAvatar();
    Task<> OnClickButtonPowerUp();
    Task<> OnClickButtonDailyReward();
    Task<> OnClickButtonSetting();
    Task<> OnClickButtonGacha();
    Task<> OnClickButtonApartment();
    Task<> OnClickButtonShop();
    Task<> OnClickAddCoin();
    Task<> OnClickAddDiamond();
    void ClearPlayerData();

    Task<> OnPlayGame();
    Task<> OnPlayGacha();
    Task<> OnOpenApartment();
    Task<> OnOpenShop();

private:
    class Running;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCoinChanged(Component& sender, const EventParam& param);
    void OnDiamondChanged(Component& sender, const EventParam& param);

    void Play(const std::string& state);
    /// Pushes a screen of the main menu's by its identifier.
    static Task<Ref<BaseUIComp>> Push(eUIID id, Parameters parameters = {});
    /// A tap that starts a flow while another runs is ignored.
    Task<> RunFlow(Task<> (MainMenuUI::*flow)());
    Task<> PlayAndStartRound();
    Task<> PushPowerUp();
    Task<> PushDailyReward();
    Task<> PushSetting();
    Task<> OpenAvatar();
    void OnAvatarClosed();
    void OnGachaClosed();
    void OnApartmentClosed();
    void OnShopClosed();

    Ref<Animator> animator;
    Ref<Label> highestScoreText;
    Ref<Label> currentScoreText;
    Ref<Label> coinText;
    Ref<Label> diamondText;
    Ref<SceneObject> diamondHUD;
    Ref<SceneObject> countDown;
    Ref<SceneObject> rewardAvatar;
    Ref<Button> clearDataButton;
    Ref<Animator> milestoneFloatingTextAnimator;
    Ref<Label> milestoneFloatingText;
    Ref<Animator> comboFloatingTextAnimator;
    Ref<Label> comboFloatingText;

    Ref<Scene> gachaScene;
    Ref<Scene> apartmentScene;
    bool flowRunning = false;
};

} // namespace Borvane
