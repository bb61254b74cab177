#pragma once

#include "Scripts/UISystem/StandardScreen.h"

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
};

} // namespace Borvane
