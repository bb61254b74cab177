/*
 * Runs a round of the stacking game: a tap makes the cat jump, and the cat reports back through
 * the callbacks that PlayGame hands it. A landing goes through JumpSucceeded to NewLanding, which
 * gives coins and score, moves the camera and starts a block's special effect. A miss goes through
 * JumpFailed to the revive or the result dialog, and from there to Continue or EndGame. EndGame
 * saves the results and sets the stage up again with DoInitialize. The playing flag and the state
 * in Round() decide whether a tap counts, so the steps have to keep them in line.
 */
#include "Scripts/Managers/LevelManager.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Input.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Modules/RavloUser.h"
#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Gameplay/PlayerController.h"
#include "Scripts/Gameplay/Table.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/ScoreManager.h"
#include "Scripts/Managers/TofuManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SoundSystem/SoundManager.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/Menu/MainMenuUI.h"

namespace Borvane {
namespace {

/// Taps are not taken for this long after a landing.
constexpr float TapPause = 0.2f;
// Seconds between a missed jump and the revive dialog.
constexpr double RevivePause = 0.4;
constexpr float ReviveCountDown = 3;
constexpr double ApartmentPause = 0.5;
/// Blocks that a rocket flies over beyond those that its upgrade adds.
constexpr int RocketBaseBlocks = 6;
constexpr float CameraReturnTime = 0.2f;
constexpr Vec3 CameraDistance{0, 0, -15};

} // namespace

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    type.Field("tablePrefab", &LevelManager::tablePrefab)
        .Field("tofuPrefab", &LevelManager::tofuPrefab)
        .Field("gameplayObject", &LevelManager::gameplayObject)
        .Field("rocketWaitTime", &LevelManager::rocketWaitTime)
        .Field("rocketTime", &LevelManager::rocketTime)
        .Field("cat", &LevelManager::cat);
}

// Without a GameManager the enum's own name is the key, so the dialogs here can be pushed either
// way.
std::string LevelManager::ScreenKey(eUIID id) {
    return GameManager::Instantiated() ? GameManager::I().GetUIString(id) : std::string(EnumName(id));
}

// Also run at the end of each round, so it has to bear being repeated. A saved avatar id that has
// no record leaves the cat as it is.
Task<> LevelManager::DoInitialize() {
    co_await BackgroundManager::I().DoInitialize();
    TofuManager::I().DoInitialize(tofuPrefab);
    if (const SkinData* avatar = DataTableManager::AvatarConfig().GetRecord(GameSave::I().AvatarId()))
        cat->DoInitialize(*avatar);
}

// Clears what the last round left behind, such as the combo, the landing height and the used
// revive, before the playing flag goes up and OnUpdate starts to take taps.
void LevelManager::PlayGame() {
    waitTapDelayTime = 0;
    ScoreManager::I().DoInitialize();
    comboCounter = 0;
    lastLandedHeight = 0;
    _isContinued = false;
    rewardedTofu = ePlatformType::Default;
    cat->Begin({this, &LevelManager::LandingGround}, {this, &LevelManager::JumpSucceeded},
               {this, &LevelManager::JumpFailed}, {this, &LevelManager::Continue}, [this] { return UseShield(); });
    Round()._isPlaying = true;
    GameSave::I().SetPlayCount(GameSave::I().PlayCount() + 1);
    TofuManager::I().BeginSpawn();
    SoundManager::I().PlaySound("music_gameplay");
}

void LevelManager::ChangeAvatar(const SkinData& skin) {
    cat->DoInitialize(skin);
}

void LevelManager::HideGameplay() {
    if (gameplayObject) gameplayObject->SetActive(false);
}

void LevelManager::ShowGameplay() {
    if (gameplayObject) gameplayObject->SetActive(true);
}

void LevelManager::AddCoin(int amount) {
    earnCoin += amount;
    GameSave::I().EarnCoin(amount);
}

// The tap

void LevelManager::OnUpdate() {
    // The tap pause does not run down while no round is being played.
    if (!Round()._isPlaying) return;
    // The frame that uses up the pause still takes no tap. With frames of 0.06 s, a pause of 0.2
    // goes to 0.14, 0.08, 0.02 and -0.04, so four frames are skipped and the fifth can jump.
    if (waitTapDelayTime > 0) {
        waitTapDelayTime -= Time::Delta();
        return;
    }
    if (Round().state == eGameState::Jumping || Round().state == eGameState::Rocket || CanvasManager::IsPopupShown())
        return;
    if (!HasTap()) return;
    // Set before the jump, so that an outcome the cat reports from within Jump is not overwritten
    // by this state.
    Round().state = eGameState::Jumping;
    cat->Jump();
}

bool LevelManager::HasTap() const {
    const auto touches = Input::Touches();
    // While there are touches, only a lifted finger counts, and the pointer is not asked. A finger
    // that is held down or moving is therefore no tap.
    if (!touches.empty())
        return std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    return Input::WasReleased();
}

// The character's outcomes

void LevelManager::LandingGround() {
    Round().state = eGameState::Waiting;
    waitTapDelayTime = TapPause;
}

void LevelManager::JumpSucceeded() {
    if (!Round()._isPlaying) return;
    // Equal counts mean that no further block has landed since the cat's last landing: it came
    // down on the same block again. That gives no coin or score and leaves the combo alone; only
    // the state and the tap pause are reset.
    if (cat->LastLandingFrameCount() == TofuManager::I().LandedTofuCount()) {
        const eLandingType type = TofuManager::I().LandingSameTofu();
        if (Round().state != eGameState::Rocket) cat->Landing(type, 0, true);
        Round().state = eGameState::Waiting;
        waitTapDelayTime = TapPause;
        return;
    }
    NewLanding();
}

void LevelManager::NewLanding() {
    const auto [type, block] = TofuManager::I().LandingTofu();
    if (!block) return;
    if (Round().state != eGameState::Rocket) cat->Landing(type, 0, block->IsAlreadyLanded());
    block->Landing(type, block == BackgroundManager::I().DefaultTofu());
    // Has to come before the switch below, where a rocket block puts the round into the Rocket
    // state. Set later, it would open the round to taps during the flight.
    Round().state = eGameState::Waiting;
    waitTapDelayTime = TapPause;

    const ComboPointConfig& combos = DataTableManager::NormalComboPointConfig();
    // Only a landing in the centre feeds the combo and pays a coin. After three in a row the
    // counter is 3, and the score is looked up for 3; a landing off the centre takes it back to 0
    // before the lookup, so it is scored as no combo.
    if (type == eLandingType::Center) {
        ++comboCounter;
        AddCoin(1);
        if (combos.IsHighestComboPoint(comboCounter)) Fever(true);
    } else {
        comboCounter = 0;
        Fever(false);
    }
    ScoreManager::I().AddScore(combos.GetPoint(comboCounter), TofuManager::HeightPositionY());

    const float height = cat->GetTransform().Position().y;
    // The camera climbs by the gain since the last landing, not to a fixed height. From 3.0 to 3.5
    // it climbs 0.5.
    if (const Ref<CameraPivot> camera = CameraPivot::I()) camera->Climb(height - lastLandedHeight);
    lastLandedHeight = height;

    switch (block->TofuType()) {
    case ePlatformType::Shield: {
        const UpgradeConfig& shields = DataTableManager::ShieldUpgradeConfig();
        const int level = GameSave::I().GetPowerLevel(ePowerUpType::AdditionalShieldReflectCount);
        const UpgradeData* row = shields.GetRecord(level);
        // The count is replaced, not added to, so a second shield block refills the shield to its
        // level's value. A level without a record gives no reflections.
        shieldRefrectableCount = row ? static_cast<int>(row->value) : 0;
        cat->ShieldContinue();
        break;
    }
    case ePlatformType::Rocket: BeginRocket().Forget(); break;
    case ePlatformType::Avatar:
        // Only noted here; the skin itself is drawn in EndGame.
        rewardedTofu = ePlatformType::Avatar;
        if (const Ref<MainMenuUI> menu = MainMenuUI::I()) menu->ShowRewardAvatar(true);
        break;
    default: break;
    }
}

void LevelManager::Fever(bool begin) {
    if (begin) {
        BackgroundManager::I().BeginFever();
        cat->BeginFever();
        SoundManager::I().PlaySound("music_combo");
        return;
    }
    cat->EndFever();
    BackgroundManager::I().EndFever();
    SoundManager::I().PlaySound("music_gameplay");
}

// Tells the cat whether a shield took the miss. The combo and the fever end in both cases. With a
// count of 2, the first call leaves 1 and keeps the shield up, the second leaves 0 and takes it
// away, and the third returns false.
bool LevelManager::UseShield() {
    comboCounter = 0;
    Fever(false);
    if (shieldRefrectableCount <= 0) return false;
    if (--shieldRefrectableCount == 0)
        cat->ShieldGo();
    else
        cat->ShieldContinue();
    TofuManager::I().UseShield();
    Round().state = eGameState::Waiting;
    waitTapDelayTime = TapPause;
    return true;
}

Task<> LevelManager::JumpFailed() {
    if (!Round()._isPlaying) co_return;
    // Lowered before the first wait, so that no tap, landing or second failure is handled while
    // the dialog is on its way.
    Round()._isPlaying = false;
    TofuManager::I().HitTofu();
    // A round can be continued once. After that a miss leads straight to the result dialog, whose
    // callback ends the round.
    if (_isContinued) {
        CanvasManager::Push(ScreenKey(eUIID::ResultDialog), {Callback<>{this, &LevelManager::EndGame}}).Forget();
        co_return;
    }
    cat->WaitRevive();
    co_await Seconds(RevivePause);
    cat->EndWaitRevive();
    CanvasManager::Push(ScreenKey(eUIID::ReviveDialog),
                        {Callback<bool>{this, &LevelManager::CheckEnd}, Callback<>{this, &LevelManager::EndGame}})
        .Forget();
}

// The revive dialog's answer. The cat is prepared for going on in both cases, before the round
// either ends or continues.
void LevelManager::CheckEnd(bool revive) {
    cat->PreContinue();
    if (!revive) {
        EndGame().Forget();
        return;
    }
    GameSave::I().SetReviveCount(GameSave::I().ReviveCount() + 1);
    cat->Continue();
}

void LevelManager::Continue() {
    // Marks the revive as used, which the next JumpFailed reads. Play does not resume here:
    // OnCountComplete is handed to the block manager together with the countdown's length.
    _isContinued = true;
    Round().state = eGameState::Continue;
    if (const Ref<MainMenuUI> menu = MainMenuUI::I()) menu->PlayCountDown();
    SoundManager::I().PlaySound("countdown");
    TofuManager::I().Continue(ReviveCountDown, {this, &LevelManager::OnCountComplete}).Forget();
}

// The rocket

Task<> LevelManager::BeginRocket() {
    // Set before the wait, so that taps are ignored from the standby on and not just during the
    // flight.
    Round().state = eGameState::Rocket;
    TofuManager::I().StopCurrentSpawn();
    cat->StandbyRocket();
    co_await RealSeconds(rocketWaitTime);

    const UpgradeConfig& rockets = DataTableManager::RocketUpgradeConfig();
    const UpgradeData* row = rockets.GetRecord(GameSave::I().GetPowerLevel(ePowerUpType::AdditionalRocketJumpCount));
    const int n = row ? static_cast<int>(row->value) : 0;
    const float h = TofuManager::HeightOfTofu();
    // Distance and duration grow with the same number of blocks, so the speed stays the same at
    // each upgrade level. With an upgrade value of 4 the cat flies 10 block heights in 10 times
    // rocketTime.
    cat->RocketContinue(h * static_cast<float>(n + RocketBaseBlocks),
                        rocketTime * static_cast<float>(n + RocketBaseBlocks), {this, &LevelManager::EndRocket});
    TofuManager::I().playRocketTofu = n;
    TofuManager::I().BeginSpawn();
    if (const Ref<CameraPivot> camera = CameraPivot::I())
        camera->Climb(h * static_cast<float>(n), rocketTime * 10 * static_cast<float>(n - RocketBaseBlocks));
    // Takes in the height that the camera was just told to climb, so that the next landing adds
    // only what is left and does not count it twice.
    lastLandedHeight += h * static_cast<float>(n);
}

// The end of the round

Task<> LevelManager::EndGame() {
    const int score = ScoreManager::I().Score();
    const BonusMilestoneData* first = DataTableManager::BonusMilestoneConfig().GetMilestone(0);
    // Reaching the first milestone exactly is a win: 50 points do for a milestone of 50. Without
    // any milestone the round counts as lost.
    const bool won = first && score >= first->point;

    // The report is for the server's statistics: the round ends the same without an account, or when it fails.
    const Ref<Ravlo::RavloUser> user = Ravlo::RavloSupport::GetUser();
    if (user) {
        try {
            co_await user->SetWinLoseAsync(won);
        } catch (const std::exception& error) {
            Log::Warning("The win/lose report failed: {0}", error.what());
        }
    }

    if (score > GameSave::I().HighScore()) GameSave::I().SetHighScore(score);
    Round().state = eGameState::Result;
    SoundManager::I().PlaySound("lose");

    // Asked for again because the account may have changed while the report was under way. Without
    // an account the ads are shown.
    const Ref<Ravlo::RavloUser> account = Ravlo::RavloSupport::GetUser();
    if (!(account && account->BuyNoAds())) {
        Ravlo::RavloSupport::HideBanner();
        if (GameManager::Instantiated()) GameManager::I().ShowInterstitialAds().Forget();
    }

    const int landed = TofuManager::I().LandedTofuCount();
    // The pause is skipped when nothing has landed. The landed count is read again in
    // GetGainedBricks, so it must not be reset before that.
    if (landed > 0) co_await BuildApartment(landed);
    GetGainedBricks();
    ScoreManager::I().HideHighScore(false);
    if (const Ref<MainMenuUI> menu = MainMenuUI::I()) menu->ReturnMainUI();

    if (const Ref<CameraPivot> camera = CameraPivot::I()) {
        camera->Move(0, 0);
        if (const Ref<SceneObject> target = camera->Camera(); target && target->ChildCount() > 0)
            Tweens::MoveLocal(&target->Child(0), CameraDistance, CameraReturnTime);
    }
    // Comes before DoInitialize, which dresses the cat by the saved avatar id and so picks up the
    // new skin.
    if (rewardedTofu == ePlatformType::Avatar) RewardAvatar();
    DoInitialize().Forget();
}

Task<> LevelManager::BuildApartment(int) {
    const Ref<MainMenuUI> menu = MainMenuUI::I();
    if (menu) menu->Object().SetActive(false);
    HideGameplay();
    // The camera is fetched anew after the wait, as it may be gone by then. Dragging is locked
    // only while the stage is hidden.
    if (const Ref<CameraPivot> camera = CameraPivot::I()) camera->LockDrag(true);
    co_await Seconds(ApartmentPause);
    if (const Ref<CameraPivot> camera = CameraPivot::I()) camera->LockDrag(false);
    ShowGameplay();
    if (menu) menu->Object().SetActive(true);
}

// Adds the round's blocks to the saved progress and moves on through the houses they fill. With
// houses of 10, 20 and 50, 8 saved blocks and 25 new ones make 33: less 10 and less 20 leaves 3 in
// the third house. The last house is never filled up, and once it is reached nothing more is saved
// and 0 is returned.
int LevelManager::GetGainedBricks() {
    GameSave& save = GameSave::I();
    const auto& houses = save.HouseData();
    if (save.CurrentHouseIndex() >= std::ssize(houses) - 1) return 0;
    const int landed = TofuManager::I().LandedTofuCount();
    int passed = save.PassedStackObject() + landed;
    // A record from a damaged file or from the server may name a house below the first.
    int index = std::max(save.CurrentHouseIndex(), 0);
    while (index < std::ssize(houses) - 1 && passed >= houses[index].maxLevel) {
        passed -= houses[index].maxLevel;
        ++index;
    }
    save.SetPassedStackObject(passed);
    save.SetCurrentHouseIndex(index);
    return landed;
}

void LevelManager::RewardAvatar() {
    const auto& avatars = DataTableManager::AvatarConfig().records;
    // Without this, an empty table would give a top index of -1.
    if (avatars.empty()) return;
    const SkinData& skin = avatars[Random::Integer(0, static_cast<int>(avatars.size()) - 1)];
    // Unlocked and put on in the save before the dialog opens, so the reward does not depend on
    // how the dialog is closed.
    GameSave::I().UnlockSkin(skin);
    GameSave::I().SetAvatarId(skin.id);
    CanvasManager::Push(ScreenKey(eUIID::NewSkinDialog), {skin}).Forget();
}

float LevelManager::CalcTimeToLanding(float, float) {
    return 0;
}

Task<Ref<Component>> LevelManager::ShowHouseDialog(int brickCount) {
    GameSave& save = GameSave::I();
    // In the last house there is no progress to show, so the caller gets an empty reference and
    // has to check for it.
    if (save.CurrentHouseIndex() >= std::ssize(save.HouseData()) - 1) co_return Ref<Component>();
    const CanvasManager::Menu menu = co_await CanvasManager::Push(
        ScreenKey(eUIID::HouseDialog), {brickCount, save.PassedStackObject(), save.CurrentHouseIndex()});
    co_return Ref<Component>(menu.Get());
}

} // namespace Borvane
