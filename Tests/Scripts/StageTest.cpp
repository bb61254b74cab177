#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Platform/Input.h"
#include "Engine/Render/Camera.h"
#include "RavloSDK/Modules/RavloUser.h"
#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/BonusMilestone.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Gameplay/CharactertAnimation.h"
#include "Scripts/Gameplay/PlayerController.h"
#include "Scripts/Gameplay/ScrollBackground.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/ScoreManager.h"
#include "Scripts/Managers/TofuManager.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Tests/Scripts/SaveTest.h"

#include <random>
#include <ranges>
#include <set>

namespace Borvane {
namespace {

using testing::Each;
using testing::Ge;

/// The stage as the scene builds it, driven by frames of a chosen length and by simulated taps.
class Stage : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        LoadTables();
        if (WithAccount()) LogIn();
        Instantiate("GameSave");
        LoadSave();
        Instantiate("SoundManager");
        // The canvas, on which the round's dialogs open.
        Instantiate("Canvas");
        Instantiate("Stage");
        Await(Level().DoInitialize());
    }

    virtual bool WithAccount() const { return false; }

    static LevelManager& Level() { return LevelManager::I(); }
    static PlayerController& Cat() { return *Level().Cat(); }
    static TofuManager& Tofu() { return TofuManager::I(); }

    void Frame() {
        clock.Sleep(frameTime);
        Assets::FinishReading();
        runtime->Frame(frameTime);
    }
    void FramesFor(double seconds) {
        for (double t = 0; t < seconds; t += frameTime) Frame();
    }
    /// Presses and releases within the next frame.
    void TapInNextFrame() {
        Input::Get().Post({PointerEvent::Kind::Press, {540, 700}});
        Input::Get().Post({PointerEvent::Kind::Release, {540, 700}});
    }

    // A jump clears a block's height 0.1 s after it begins and comes down to it again after 0.6 s. The block's
    // leading edge reaches the cat 1.6 units before the axis; it is under the cat's middle 1.2 units before it; and
    // the cat lands in its centre band from 0.3 units before it.
    static double EarliestLead(float speed) { return 0.1 + 1.6 / speed; }
    static double LatestLead(float speed, float before) { return 0.6 + before / speed; }
    /// How long before the arriving block would reach the axis a jump had best begin: in the middle of the centre
    /// band's window, or of the whole window that lands.
    static double BestLead(float speed, bool centre = true) {
        return (EarliestLead(speed) + LatestLead(speed, centre ? 0.3f : 1.2f)) / 2;
    }

    /// Whether a player who taps `offset` seconds late would tap in this frame. The jump begins with the next frame.
    bool BotTaps(double offset, bool centre = true) const {
        if (!Level().IsPlaying() || Level().TapDelay() > 0 || Cat().IsJumping()) return false;
        const eGameState state = Level().CurrentState();
        if (state == eGameState::Jumping || state == eGameState::Rocket || state == eGameState::EndRocket) return false;
        const Ref<Block> block = Tofu().FirstArriving();
        if (!block || !block->IsMoving()) return false;
        const float x = block->GetTransform().Position().x;
        const float speed = std::abs(block->Velocity().x);
        if (x * block->Velocity().x > 0) return false;
        return std::abs(x) / speed - frameTime <= BestLead(speed, centre) - offset + frameTime / 2;
    }

    struct Outcome {
        int landed = 0;
        bool failed = false;
        int rockets = 0;
        int shields = 0;
        bool fever = false;
    };

    /// Plays until this many more blocks have landed or the round fails, with the tap times off by a normal spread.
    Outcome Bot(int blocks, double jitterSeconds, std::uint64_t seed, double limit = 3000, bool centre = true) {
        std::mt19937_64 random(seed);
        std::normal_distribution<double> jitter(0, std::max(jitterSeconds, 1e-9));
        Outcome outcome;
        const int goal = Tofu().LandedTofuCount() + blocks;
        Ref<Block> aimedAt;
        double offset = 0;
        eGameState last = Level().CurrentState();
        for (double t = 0; t < limit; t += frameTime) {
            if (!Level().IsPlaying() && Level().CurrentState() != eGameState::Continue) {
                outcome.failed = true;
                break;
            }
            // The revive dialog, where there is one, waits for an answer that the test gives itself.
            CanvasManager::PopAllLayer(eUILayer::Popup);
            const eGameState now = Level().CurrentState();
            if (Tofu().LandedTofuCount() >= goal && now != eGameState::Rocket && now != eGameState::EndRocket) break;
            const Ref<Block> arriving = Tofu().FirstArriving();
            if (arriving && arriving != aimedAt) {
                aimedAt = arriving;
                offset = jitterSeconds > 0 ? jitter(random) : 0;
                if (arriving->TofuType() == ePlatformType::Shield) ++outcome.shields;
            }
            if (BotTaps(offset, centre)) TapInNextFrame();
            Frame();
            if (Level().CurrentState() == eGameState::Rocket && last != eGameState::Rocket) ++outcome.rockets;
            outcome.fever |= Cat().IsFever();
            last = Level().CurrentState();
        }
        outcome.landed = Tofu().LandedTofuCount() - (goal - blocks);
        return outcome;
    }

    /// Ends the round that there may be, and begins another on the rebuilt stage.
    void NewRound() {
        // The revive dialog of the last round waits for an answer, which this gives.
        CanvasManager::PopAllLayer(eUILayer::Popup);
        Await(Level().EndGame());
        RunFrames(2);
        CanvasManager::PopAllLayer(eUILayer::Popup);
        Level().PlayGame();
    }

    /// Where the cat stands when it is on the top of the tower.
    static float StandingHeight() { return Tofu().TowerTop() + Cat().FootOffset(); }

    double frameTime = FrameTime;
};

TEST_F(Stage, WithoutATapTheFirstBlockEndsTheRound) {
    Level().PlayGame();
    FramesFor(4);
    EXPECT_FALSE(Level().IsPlaying());
    EXPECT_EQ(Tofu().LandedTofuCount(), 0);
    EXPECT_EQ(ScoreManager::I().Score(), 0);
}

TEST_F(Stage, ATapStartsTheJumpAtTheNextPhysicsStep) {
    Level().PlayGame();
    FramesFor(0.5);
    const float standing = Cat().GetTransform().Position().y;
    TapInNextFrame();
    Frame();
    EXPECT_EQ(Level().CurrentState(), eGameState::Jumping);
    EXPECT_FLOAT_EQ(Cat().Velocity().y, 0) << "The force waits for the step";
    // At 60 frames a second, one frame in six takes no step, so the step may come a frame later.
    for (int frame = 0; frame < 2 && Cat().Velocity().y == 0; ++frame) Frame();
    EXPECT_GT(Cat().Velocity().y, 10);
    EXPECT_GT(Cat().GetTransform().Position().y, standing);
}

TEST_F(Stage, TheBotBuildsATallTowerAtAnyFrameRate) {
    for (const double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        frameTime = 1 / fps;
        NewRound();
        const Outcome outcome = Bot(120, 0, static_cast<std::uint64_t>(fps));
        EXPECT_FALSE(outcome.failed);
        EXPECT_EQ(outcome.landed, 120);
        EXPECT_GE(outcome.rockets, 1);
        EXPECT_GE(outcome.shields, 1);
        EXPECT_TRUE(outcome.fever);
        EXPECT_GE(ScoreManager::I().Score(), 120);
        EXPECT_EQ(Cat().GetTransform().Position().x, 0) << "The cat never leaves the axis";
    }
}

TEST_F(Stage, AnUnsteadyHandEndsTheRoundByItself) {
    std::vector<int> landed;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        NewRound();
        const Outcome outcome = Bot(400, 0.08, seed);
        EXPECT_TRUE(outcome.failed) << seed;
        landed.push_back(outcome.landed);
    }
    std::ranges::sort(landed);
    EXPECT_GE(landed[2], 5) << "A typical round is neither over at once";
    EXPECT_LE(landed[2], 200) << "nor endless";
}

TEST_F(Stage, EveryLandingIsOnTopAndEveryHitIsFromTheSide) {
    // Taps from far too early to far too late: each ends in a landing on top of the block or in a hit from its side,
    // and the landings form one unbroken window.
    std::vector<bool> landings;
    for (double lead = 1.3; lead > -0.1; lead -= 0.02) {
        NewRound();
        ASSERT_TRUE(RunUntil([] { return Tofu().FirstArriving() && Tofu().FirstArriving()->IsMoving(); }, 5));
        const Ref<Block> block = Tofu().FirstArriving();
        const float speed = std::abs(block->Velocity().x);
        while (std::abs(block->GetTransform().Position().x) / speed > lead && block->IsMoving()) Frame();
        TapInNextFrame();
        FramesFor(1.8);
        const bool landed = Tofu().LandedTofuCount() == 1;
        landings.push_back(landed);
        if (landed) {
            EXPECT_TRUE(Level().IsPlaying()) << lead;
            EXPECT_NEAR(Cat().GetTransform().Position().y, StandingHeight(), 0.05) << lead;
        } else {
            EXPECT_FALSE(Level().IsPlaying()) << lead;
            EXPECT_EQ(ScoreManager::I().Score(), 0) << lead;
        }
    }
    const auto first = std::ranges::find(landings, true);
    const auto last = std::ranges::find(landings | std::views::reverse, true).base();
    ASSERT_NE(first, landings.end());
    EXPECT_TRUE(std::all_of(first, last, std::identity())) << "The landings are one window";
    EXPECT_GE(last - first, 10) << "It is at least 200 ms wide";
}

TEST_F(Stage, TheCentreCanBeReachedOnEveryRow) {
    std::set<float> speeds;
    for (const SpawnData& row : DataTableManager::NormalSpawnConfig().records) speeds.insert(row.speedMax * 6);
    for (const float speed : speeds) {
        SCOPED_TRACE(speed);
        bool centred = false;
        for (double lead = BestLead(speed) - 0.06; lead < BestLead(speed) + 0.07 && !centred; lead += 0.02) {
            NewRound();
            ASSERT_TRUE(RunUntil([] { return Tofu().FirstArriving() && Tofu().FirstArriving()->IsMoving(); }, 5));
            const Ref<Block> block = Tofu().FirstArriving();
            const float thisSpeed = std::abs(block->Velocity().x);
            while (std::abs(block->GetTransform().Position().x) / thisSpeed > lead && block->IsMoving()) Frame();
            TapInNextFrame();
            FramesFor(1);
            centred = Level().Combo() == 1;
        }
        // The first rows of a round differ in speed; the sweep above takes whichever comes, so a row is checked by its
        // own speed below.
        EXPECT_TRUE(centred);
    }
}

TEST_F(Stage, AShieldTakesAHitAndKeepsTheCatOnTheAxis) {
    Level().PlayGame();
    for (int tries = 0; tries < 300 && Level().ShieldReflections() == 0; ++tries) ASSERT_FALSE(Bot(1, 0, 1).failed);
    ASSERT_GT(Level().ShieldReflections(), 0);
    EXPECT_TRUE(Cat().OpeningShield());
    const float height = Cat().GetTransform().Position().y;
    const int reflections = Level().ShieldReflections();

    // No tap: the next block runs into the cat, and goes back.
    ASSERT_TRUE(RunUntil([&] { return Level().ShieldReflections() < reflections; }, 6));
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        ASSERT_EQ(Cat().GetTransform().Position().x, 0);
    }
    EXPECT_TRUE(Level().IsPlaying());
    EXPECT_NEAR(Cat().GetTransform().Position().y, height, 0.02);
    EXPECT_EQ(Level().Combo(), 0);
    EXPECT_FALSE(Bot(5, 0, 2).failed) << "The round goes on";
}

TEST_F(Stage, AReviveStandsTheCatOnTopOfTheTower) {
    Level().PlayGame();
    ASSERT_FALSE(Bot(12, 0, 3).failed);
    while (Level().ShieldReflections() > 0) ASSERT_FALSE(Bot(1, 0, 3).failed);
    // Hit from the side, and thrown off the tower.
    ASSERT_TRUE(RunUntil([] { return !Level().IsPlaying(); }, 10));
    FramesFor(1.5);
    Level().CheckEnd(true);
    EXPECT_EQ(Cat().GetTransform().Position().x, 0);
    EXPECT_GE(Cat().GetTransform().Position().y, StandingHeight() - 0.01);
    FramesFor(3.5);
    EXPECT_TRUE(Level().IsPlaying());
    EXPECT_NEAR(Cat().GetTransform().Position().y, StandingHeight(), 0.05);
    EXPECT_FALSE(Bot(8, 0, 4).failed);
}

TEST_F(Stage, TheCatStaysInViewOnARocketAtEveryLevel) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        NewRound();
        for (double t = 0; t < 900 && Level().CurrentState() != eGameState::Rocket; t += frameTime) {
            ASSERT_TRUE(Level().IsPlaying());
            if (BotTaps(0)) TapInNextFrame();
            Frame();
        }
        ASSERT_EQ(Level().CurrentState(), eGameState::Rocket);
        std::vector<float> heights;
        while (Level().CurrentState() == eGameState::Rocket || Level().CurrentState() == eGameState::EndRocket) {
            Frame();
            const Vec3 feet = Cat().GetTransform().Position();
            heights.push_back(Camera::Main()->WorldToScreen(feet).y);
            heights.push_back(1920 - Camera::Main()->WorldToScreen(feet + Vec3(0, 1.6f, 0)).y);
        }
        EXPECT_THAT(heights, Each(Ge(80)));
        EXPECT_FALSE(Bot(3, 0, 5).failed) << "It lands on the tower after the flight";
        GameSave::I().LevelUpPower(ePowerUpType::AdditionalRocketJumpCount);
    }
}

TEST_F(Stage, EveryMilestonePaysOnceAlsoWhenTheBagIsHidden) {
    ScoreManager& score = ScoreManager::I();
    Level().PlayGame();
    const int coins = GameSave::I().Coin();
    const auto& milestones = DataTableManager::BonusMilestoneConfig().records;
    ASSERT_GE(milestones.size(), 3);

    // One landing that passes the first three milestones at once, with no bag shown.
    score.AddScore(milestones[2].point, 0);
    EXPECT_EQ(GameSave::I().Coin() - coins, milestones[0].bonus + milestones[1].bonus + milestones[2].bonus);
    EXPECT_EQ(score.NextBonusMilestone(), &milestones[3]);
    score.AddScore(0, 0);
    EXPECT_EQ(GameSave::I().Coin() - coins, milestones[0].bonus + milestones[1].bonus + milestones[2].bonus);
    EXPECT_EQ(Level().earnCoin, milestones[0].bonus + milestones[1].bonus + milestones[2].bonus);
}

TEST_F(Stage, ABackgroundThatFailsToLoadLeavesTheOldOneAndIsTriedAgain) {
    BackgroundManager& backgrounds = BackgroundManager::I();
    const Ref<Borvane::ScrollBackground> shown = backgrounds.ScrollBackground();
    ASSERT_TRUE(shown);
    SkinData missing = *DataTableManager::BackgroundConfig().GetRecord(GameSave::I().BackgroundId());
    missing.id = 99;
    missing.prefabName = "NoSuchBackground";

    // Each request tries the load again, rather than taking the failed one as shown.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROWS_SAYING(Await(backgrounds.ChangeBackground(missing, false)), "NoSuchBackground");
        EXPECT_EQ(backgrounds.ScrollBackground(), shown);
    }
    // The one that still shows is not loaded again.
    Await(backgrounds.ChangeBackground());
    EXPECT_EQ(backgrounds.ScrollBackground(), shown);
}

TEST_F(Stage, TheSkinAskedForLastIsWornThoughAnEarlierOneComesLater) {
    // What the stage wears already comes back at once, once it is worn, and what it has not worn yet a frame later.
    FramesFor(0.1);
    const SkinConfig& cats = DataTableManager::AvatarConfig();
    const SkinConfig& sceneries = DataTableManager::BackgroundConfig();
    const SkinData& cat = *cats.GetRecord(GameSave::I().AvatarId());
    const SkinData& background = *sceneries.GetRecord(GameSave::I().BackgroundId());
    BackgroundManager& backgrounds = BackgroundManager::I();
    Level().ChangeAvatar(*cats.GetRecord(cat.id + 1));
    Level().ChangeAvatar(cat);
    backgrounds.ChangeBackground(*sceneries.GetRecord(background.id + 1), false).Forget();
    backgrounds.ChangeBackground(background, false).Forget();
    FramesFor(0.5);

    EXPECT_THAT(Cat().Animation()->Animator()->Object().name, testing::HasSubstr(cat.prefabName));
    EXPECT_THAT(backgrounds.ScrollBackground()->Object().name, testing::HasSubstr(background.prefabName));
    EXPECT_EQ(backgrounds.ScrollBackground()->Object().Parent()->Children().size(), 1u);
}

TEST_F(Stage, WithoutAnAccountTheRoundEndsAndTheStageIsRebuilt) {
    ASSERT_FALSE(Ravlo::RavloSupport::GetUser());
    Level().PlayGame();
    ASSERT_FALSE(Bot(4, 0, 6).failed);
    const int coins = GameSave::I().Coin();
    Await(Level().EndGame());
    FramesFor(0.5);
    EXPECT_EQ(Level().CurrentState(), eGameState::Result);
    EXPECT_EQ(GameSave::I().Coin(), coins);
    EXPECT_EQ(Tofu().LandedTofuCount(), 0);
    EXPECT_EQ(Cat().GetTransform().Position().x, 0);
    EXPECT_NEAR(Cat().GetTransform().Position().y, StandingHeight(), 0.02);
    EXPECT_EQ(CameraPivot::I()->ClimbHeight(), 0);
    EXPECT_EQ(GameSave::I().PassedStackObject(), 4);
}

TEST_F(Stage, ASavedHouseBelowTheFirstCountsAsTheFirst) {
    GameSave::I().SetCurrentHouseIndex(-1);
    Level().PlayGame();
    ASSERT_FALSE(Bot(4, 0, 6).failed);
    Await(Level().EndGame());
    EXPECT_EQ(GameSave::I().CurrentHouseIndex(), 0);
    EXPECT_EQ(GameSave::I().PassedStackObject(), 4);
}

class StageWithAccount : public Stage {
protected:
    bool WithAccount() const override { return true; }
};

TEST_F(StageWithAccount, OnlyABetterRoundRaisesTheBest) {
    for (const int blocks : {6, 3, 9}) {
        NewRound();
        ASSERT_FALSE(Bot(blocks, 0, 8).failed);
        const int score = ScoreManager::I().Score();
        const int best = GameSave::I().HighScore();
        Await(Level().EndGame());
        EXPECT_EQ(GameSave::I().HighScore(), std::max(best, score)) << blocks;
    }
}

} // namespace
} // namespace Borvane
