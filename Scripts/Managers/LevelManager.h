#pragma once

#include "Scripts/Config/SkinConfig.h"
#include "Scripts/Config/SpawnConfig.h"
#include "Scripts/Gameplay/RoundState.h"
#include "Scripts/UISystem/eUIID.h"
#include "Scripts/Utilities/SingletonComponent.h"

namespace Borvane {

class Block;
class PlayerController;
class Table;

/// Runs one round: reads the tap, turns the character's landings and hits into combo, coins, score and climb, and
/// leads through revive and result back to a fresh stage.
class LevelManager final : public SingletonComponent<LevelManager> {
public:
    static void Describe(TypeBuilder<LevelManager>& type);

    /// Sets up the stage: background, table, base block and character.
    Task<> DoInitialize();
    void PlayGame();
    void ChangeAvatar(const SkinData& skin);
    void HideGameplay();
    void ShowGameplay();
    void AddCoin(int amount);

    /// The revive popup's answer.
    void CheckEnd(bool revive);
    Task<> EndGame();

    // The character's callbacks.
    void LandingGround();
    void JumpSucceeded();
    Task<> JumpFailed();
    void Continue();
    bool UseShield();

    // Kept for callers that nothing has yet.
    void AddCombo() { ++comboCounter; }
    void ResetCombo() { comboCounter = 0; }
    void ChangeState(eGameState value) { Round().state = value; }
    static float CalcTimeToLanding(float power, float gravity);
    /// Opens the house progress dialog while there is a next house. Nothing calls it.
    Task<Ref<Component>> ShowHouseDialog(int brickCount);

    eGameState CurrentState() const { return Round().state; }
    int Combo() const { return comboCounter; }
    bool IsPlaying() const { return Round()._isPlaying; }
    Ref<PlayerController> Cat() const { return cat; }

    /// The table under the tower, and the stack block's template.
    Ref<Table> tablePrefab;
    Ref<Block> tofuPrefab;
    Ref<SceneObject> gameplayObject;
    /// Coins earned in this round, which the result dialog reads and clears.
    int earnCoin = 0;

    /// Reflections of hits that the shield has left.
    int ShieldReflections() const { return shieldRefrectableCount; }
    bool IsContinued() const { return _isContinued; }
    /// Taps are ignored while this is above 0.
    float TapDelay() const { return waitTapDelayTime; }

private:
    /// A stage made anew starts with no round, whatever the one before it left.
    void OnCreate() override { Round() = {}; }
    void OnUpdate() override;
    bool HasTap() const;
    void NewLanding();
    void Fever(bool begin);
    Task<> BeginRocket();
    void EndRocket() { Round().state = eGameState::EndRocket; }
    void OnCountComplete() { Round()._isPlaying = true; }
    Task<> BuildApartment(int landedCount);
    int GetGainedBricks();
    void RewardAvatar();
    /// The template key of a screen, also before the game's manager exists.
    static std::string ScreenKey(eUIID id);
    static RoundState& Round() { return RoundState::Current(); }

    float rocketWaitTime = 0.5f;
    float rocketTime = 0.1f;
    Ref<PlayerController> cat;
    int comboCounter = 0;
    float lastLandedHeight = 0;
    int shieldRefrectableCount = 0;
    bool _isContinued = false;
    float waitTapDelayTime = 0;
    ePlatformType rewardedTofu = ePlatformType::Default;
};

} // namespace Borvane
