/*
 * Holds the HUD and opens screens and rounds from the main menu. A button's tap passes through
 * `RunFlow`, which lets one flow run at a time. The larger flows load what they need, play a menu
 * animation, hide the gameplay and push a screen with a callback. Closing that screen runs the
 * matching closed method, which resets the HUD and the pose and shows the gameplay again. Coin and
 * diamond events keep the counters current while the component is enabled. The latest menu created
 * is reachable through `I()`, so that another screen can ask it for the shop.
 */
#include "Scripts/UISystem/UI/Menu/MainMenuUI.h"

#include "Engine/Core/Statics.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloConfig.h"
#include "Scripts/EventSystem/EventDispatcherExtension.h"
#include "Scripts/Managers/ApartmentManager.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/GachaManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SoundSystem/SoundManager.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ProgressLoadingDialog.h"
#include "Scripts/UISystem/UI/Menu/Banners.h"

#include <fmt/core.h>

namespace Borvane {
namespace {

// Five steps of 0.2 fill the bar to 1, so the two constants must change together.
constexpr int LoadingSteps = 5;
constexpr float LoadingStep = 0.2f;

struct Instance {
    Ref<MainMenuUI> menu;
};

void Write(Label& label, int value) {
    label.text = fmt::format("{0}", value);
}

bool IsDebugMode() {
    return Ravlo::RavloConfig::Settings().isDebugMode;
}

} // namespace

/// Marks a flow as running for as long as it lasts, also when it fails.
class MainMenuUI::Running {
public:
    // Raised before the flow's first wait, so a tap during that wait is turned away.
    explicit Running(MainMenuUI& menu) : menu(menu) { menu.flowRunning = true; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        // The menu may be destroyed while a flow waits, and then there is no flag left to clear.
        if (menu) menu->flowRunning = false;
    }

private:
    Ref<MainMenuUI> menu;
};

void MainMenuUI::Describe(TypeBuilder<MainMenuUI>& type) {
    type.Extends<StandardScreen>()
        .Field("animator", &MainMenuUI::animator)
        .Field("highestScoreText", &MainMenuUI::highestScoreText)
        .Field("currentScoreText", &MainMenuUI::currentScoreText)
        .Field("coinText", &MainMenuUI::coinText)
        .Field("diamondText", &MainMenuUI::diamondText)
        .Field("diamondHUD", &MainMenuUI::diamondHUD)
        .Field("countDown", &MainMenuUI::countDown)
        .Field("rewardAvatar", &MainMenuUI::rewardAvatar)
        .Field("clearDataButton", &MainMenuUI::clearDataButton)
        .Field("milestoneFloatingTextAnimator", &MainMenuUI::milestoneFloatingTextAnimator)
        .Field("milestoneFloatingText", &MainMenuUI::milestoneFloatingText)
        .Field("comboFloatingTextAnimator", &MainMenuUI::comboFloatingTextAnimator)
        .Field("comboFloatingText", &MainMenuUI::comboFloatingText)
        .Method("OnClickButtonPlay", &MainMenuUI::OnClickButtonPlay)
        .Method("OnClickButtonAvatar", &MainMenuUI::OnClickButtonAvatar)
        .Method("OnClickButtonPowerUp", &MainMenuUI::OnClickButtonPowerUp)
        .Method("OnClickButtonDailyReward", &MainMenuUI::OnClickButtonDailyReward)
        .Method("OnClickButtonSetting", &MainMenuUI::OnClickButtonSetting)
        .Method("OnClickButtonGacha", &MainMenuUI::OnClickButtonGacha)
        .Method("OnClickButtonApartment", &MainMenuUI::OnClickButtonApartment)
        .Method("OnClickButtonShop", &MainMenuUI::OnClickButtonShop)
        .Method("OnClickAddCoin", &MainMenuUI::OnClickAddCoin)
        .Method("OnClickAddDiamond", &MainMenuUI::OnClickAddDiamond);
}

Ref<MainMenuUI> MainMenuUI::I() {
    // Null until a menu has been created, so callers check it.
    return Static<Instance>().menu;
}

void MainMenuUI::OnCreate() {
    Static<Instance>().menu = this;
    clearDataButton->onClick += {this, &MainMenuUI::ClearPlayerData};
    // Clearing the record is for testing the game, not for players.
    clearDataButton->Object().SetActive(IsDebugMode());
}

void MainMenuUI::OnEnable() {
    RegisterListener(EventID::CoinChanged, {this, &MainMenuUI::OnCoinChanged});
    RegisterListener(EventID::DiamondChanged, {this, &MainMenuUI::OnDiamondChanged});
}

void MainMenuUI::OnDisable() {
    RemoveListener(EventID::CoinChanged, {this, &MainMenuUI::OnCoinChanged});
    RemoveListener(EventID::DiamondChanged, {this, &MainMenuUI::OnDiamondChanged});
}

void MainMenuUI::OnDestroy() {
    // On teardown the button may be gone before the menu.
    if (clearDataButton) clearDataButton->onClick.Clear();
}

void MainMenuUI::OnCoinChanged(Component& /*sender*/, const EventParam& /*param*/) {
    UpdateCoin(GameSave::I().Coin());
}

void MainMenuUI::OnDiamondChanged(Component& /*sender*/, const EventParam& /*param*/) {
    UpdateDiamond(GameSave::I().Diamond());
}

// The screen

Task<> MainMenuUI::Init(Parameters parameters) {
    // Fills the HUD before the base waits its frame, so the numbers are current by the time Show
    // runs.
    ReloadMainUI();
    co_await StandardScreen::Init(std::move(parameters));
}

Task<> MainMenuUI::Show() {
    Banners::ShowAtBottom();
    co_await StandardScreen::Show();
}

// The HUD

void MainMenuUI::ReloadMainUI() {
    const GameSave& save = GameSave::I();
    UpdateHighestScore(save.HighScore());
    UpdateCoin(save.Coin());
    UpdateDiamond(save.Diamond());
    ShowRewardAvatar(false);
    SoundManager::I().PlaySound("music_main");
}

void MainMenuUI::ReturnMainUI() {
    ReloadMainUI();
    Play("Default");
}

void MainMenuUI::UpdateHighestScore(int value) {
    Write(*highestScoreText, value);
}

void MainMenuUI::UpdateCoin(int value) {
    Write(*coinText, value);
}

void MainMenuUI::UpdateDiamond(int value) {
    Write(*diamondText, value);
}

void MainMenuUI::UpdateCurrentScore(int value) {
    Write(*currentScoreText, value);
}

void MainMenuUI::ShowRewardAvatar(bool show) {
    rewardAvatar->SetActive(show);
}

void MainMenuUI::PlayCountDown() {
    countDown->SetActive(true);
}

void MainMenuUI::ShowMiltstoneFloatingText(int coin) {
    // Switching it off and on replays its animation.
    milestoneFloatingText->Object().SetActive(false);
    // Changed while the text is off, so the old amount does not restart with the new one.
    milestoneFloatingText->text = fmt::format("+{0}", coin);
    milestoneFloatingText->Object().SetActive(true);
}

void MainMenuUI::ShowComboFloatingText(int comboBonus) {
    // A bonus of 0 or less shows nothing, and leaves a text that is still running alone.
    if (comboBonus <= 0) return;
    comboFloatingText->Object().SetActive(false);
    comboFloatingText->text = fmt::format("+{0}", comboBonus);
    comboFloatingText->Object().SetActive(true);
}

void MainMenuUI::Play(const std::string& state) {
    animator->Play(state);
}

Task<Ref<BaseUIComp>> MainMenuUI::Push(eUIID id, Parameters parameters) {
    return CanvasManager::Push(GameManager::I().GetUIString(id), std::move(parameters), true);
}

// The buttons

Task<> MainMenuUI::RunFlow(Task<> (MainMenuUI::*flow)()) {
    // A tap during a running flow is dropped, not queued.
    if (flowRunning) co_return;
    // Lives in the coroutine, so the flag stays up until the awaited flow ends.
    const Running running(*this);
    co_await (this->*flow)();
}

Task<> MainMenuUI::OnClickButtonPlay() {
    // A screen that opens over the menu leaves the button in reach until the menu has moved away, and a round started
    // under it would still run once the screen closes.
    if (CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu) != this) return {};
    return RunFlow(&MainMenuUI::PlayAndStartRound);
}

Task<> MainMenuUI::PlayAndStartRound() {
    co_await OnPlayGame();
    // Waits for the whole loading sequence, so the round does not begin behind it.
    LevelManager::I().PlayGame();
}

Task<> MainMenuUI::OnClickButtonAvatar() {
    return RunFlow(&MainMenuUI::OpenAvatar);
}

Task<> MainMenuUI::OpenAvatar() {
    // A skin collection that cannot be opened leaves the menu in its pose.
    if (co_await Push(eUIID::SkinDialog, {Callback<>{this, &MainMenuUI::OnAvatarClosed}})) Play("Open_Avatar");
}

void MainMenuUI::OnAvatarClosed() {
    // The choice is read back from the save, so the collection screen need not pass it to the
    // callback.
    const GameSave& save = GameSave::I();
    // An id without a record leaves the present avatar as it is.
    if (const SkinData* avatar = DataTableManager::AvatarConfig().GetRecord(save.AvatarId()))
        LevelManager::I().ChangeAvatar(*avatar);
    if (const SkinData* tofu = DataTableManager::StackObjectConfig().GetRecord(save.StackObjectId()))
        BackgroundManager::I().ChangeTofu(*tofu);
    ReturnMainUI();
}

Task<> MainMenuUI::OnClickButtonPowerUp() {
    return RunFlow(&MainMenuUI::PushPowerUp);
}

Task<> MainMenuUI::PushPowerUp() {
    // Not awaited, so the flow ends at once and does not hold back the other buttons while the
    // dialog opens.
    Push(eUIID::PowerUpDialog).Forget();
    co_return;
}

Task<> MainMenuUI::OnClickButtonDailyReward() {
    return RunFlow(&MainMenuUI::PushDailyReward);
}

Task<> MainMenuUI::PushDailyReward() {
    Push(eUIID::DailyRewardDialog).Forget();
    co_return;
}

Task<> MainMenuUI::OnClickButtonSetting() {
    return RunFlow(&MainMenuUI::PushSetting);
}

Task<> MainMenuUI::PushSetting() {
    Push(eUIID::SettingDialog).Forget();
    co_return;
}

Task<> MainMenuUI::OnClickButtonGacha() {
    return RunFlow(&MainMenuUI::OnPlayGacha);
}

Task<> MainMenuUI::OnClickButtonApartment() {
    return RunFlow(&MainMenuUI::OnOpenApartment);
}

Task<> MainMenuUI::OnClickButtonShop() {
    return RunFlow(&MainMenuUI::OnOpenShop);
}

Task<> MainMenuUI::OnClickAddCoin() {
    // During a round the tap does nothing, as the shop flow would hide the gameplay.
    if (LevelManager::I().IsPlaying()) return {};
    return OnClickButtonShop();
}

Task<> MainMenuUI::OnClickAddDiamond() {
    if (LevelManager::I().IsPlaying()) return {};
    return OnClickButtonShop();
}

void MainMenuUI::ClearPlayerData() {
    GameSave& save = GameSave::I();
    // Spent first, so that the counter drops to 0 through its event.
    save.SpendCoin(save.Coin());
    save.ClearData();
}

// The flows

Task<> MainMenuUI::OnPlayGame() {
    UpdateCurrentScore(0);
    Banners::ReplaceWithLarge();
    Play("Play_Normal");

    // `percent` is shared and outlives the dialog, so a value left from before would send the new
    // bar off early.
    ProgressLoadingDialog::percent() = 0;
    // Null when the dialog could not be opened. The steps below still run, and the final wait is
    // skipped.
    const auto loading = (co_await Push(eUIID::ProgressLoadingDialog)).As<ProgressLoadingDialog>();
    for (int step = 0; step < LoadingSteps; ++step) {
        co_await Seconds(1);
        // One step per second gives 0.2 after 1 s, 0.6 after 3 s and 1 after 5 s, with the bar
        // trailing behind.
        ProgressLoadingDialog::percent() += LoadingStep;
    }
    // `IsLoadingFinished` also hides the dialog and sets `percent` back to 0, so the wait must
    // stop at its first true. A dialog destroyed meanwhile ends the wait too.
    if (loading) co_await Until([loading] { return !loading || loading->IsLoadingFinished(); });

    Banners::Replace();
    co_await NextFrame();
}

Task<> MainMenuUI::OnPlayGacha() {
    const Ref<Scene> scene = co_await KeyedAssetManager::I().LoadScene("Gacha", LoadMode::Additive, false);
    // Without the gacha's scene there is nothing to open, and the menu stays as it was.
    if (!scene) co_return;
    gachaScene = scene;

    if (const auto popup = CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup)) co_await popup->Hide();
    const auto current = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu);
    // Hides another menu, such as the shop. The main menu and a gacha screen that is already open
    // are left in place.
    if (current && !current.As<MainMenuUI>() && current->UIIdentifier != GameManager::I().GetUIString(eUIID::GachaUI))
        co_await current->Hide();

    Play("Open_Gacha");
    LevelManager::I().HideGameplay();
    co_await scene->Activate();
    // Comes before the push, because the Init of the gacha screen reads the price and the
    // remaining cats from this manager.
    GachaManager::I().DoInitialize();
    // Without a screen its close action would never run, so the loaded scene and the hidden
    // gameplay are undone here.
    if (!co_await Push(eUIID::GachaUI, {Callback<>{this, &MainMenuUI::OnGachaClosed}})) OnGachaClosed();
}

void MainMenuUI::OnGachaClosed() {
    // Unloading goes on by itself while the menu returns. The reference is dropped at once, so a
    // second call finds nothing to unload.
    if (gachaScene) gachaScene->Unload().Forget();
    gachaScene = nullptr;
    ReturnMainUI();
    LevelManager::I().ShowGameplay();
}

Task<> MainMenuUI::OnOpenApartment() {
    const Ref<Scene> scene = co_await KeyedAssetManager::I().LoadScene("Apartment", LoadMode::Additive, false);
    if (!scene) co_return;
    apartmentScene = scene;

    Play("Open_Apartment");
    LevelManager::I().HideGameplay();
    co_await scene->Activate();
    // Awaited, so the apartment is set up before its screen opens over it.
    co_await ApartmentManager::I().DoInitialize(false);
    if (!co_await Push(eUIID::ApartmentUI, {Callback<>{this, &MainMenuUI::OnApartmentClosed}})) OnApartmentClosed();
}

void MainMenuUI::OnApartmentClosed() {
    // The manager clears up before the unloading of its scene begins.
    ApartmentManager::I().OnDestroyScreen();
    if (apartmentScene) apartmentScene->Unload().Forget();
    apartmentScene = nullptr;
    ReturnMainUI();
    LevelManager::I().ShowGameplay();
}

Task<> MainMenuUI::OnOpenShop() {
    if (const auto popup = CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup)) co_await popup->Hide();
    const auto current = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu);
    // This takes away an open gacha screen too. Its `Hide` pops without running the close action,
    // so `OnGachaClosed` is not called.
    if (current && !current.As<MainMenuUI>()) co_await current->Hide();

    // Does the work of `OnGachaClosed` for a gacha left in that way. The unload is awaited here,
    // so the scene is gone before the shop opens.
    if (const Ref<Scene> gacha = KeyedAssetManager::I().GetScene("Gacha")) {
        co_await gacha->Unload();
        gachaScene = nullptr;
        ReturnMainUI();
        LevelManager::I().ShowGameplay();
    }

    // Must follow the reset above, which would put the menu back in its default pose and show the
    // gameplay under the shop.
    Play("Open_Shop");
    LevelManager::I().HideGameplay();
    // A shop that cannot be opened brings the menu straight back.
    if (!co_await Push(eUIID::ShopUI, {Callback<>{this, &MainMenuUI::OnShopClosed}})) OnShopClosed();
}

void MainMenuUI::OnShopClosed() {
    // The shop's flow loads no scene, so resetting the menu and showing the gameplay is enough.
    ReturnMainUI();
    LevelManager::I().ShowGameplay();
}

} // namespace Borvane
