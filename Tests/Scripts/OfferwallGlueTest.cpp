#include "Engine/Core/Statics.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/SplashScreen.h"
#include "Services/Local/LocalOfferwall.h"
#include "Services/Local/LocalSheet.h"
#include "Tests/Scripts/GameTest.h"
#include "Tests/SdkSupport/SdkTest.h"

#include <fmt/format.h>

namespace Borvane {
namespace {

using namespace testing;

/// The game's two offerwalls, as the shop shows them.
struct WallCase {
    const char* name;
    // Pointers to members let one loop drive both walls through their own method and service.
    Task<bool> (GameManager::*show)();
    std::shared_ptr<Services::IOfferwall> Services::Offerwalls::* wall;
};

const WallCase Walls[] = {
    {"TapJoy", &GameManager::ShowTapJoy, &Services::Offerwalls::tapJoy},
    {"Fyber", &GameManager::ShowFyber, &Services::Offerwalls::fyber},
};

class OfferwallGlue : public WithGame<Testing::SdkTest> {
protected:
    void Launch() override { runtime->Launch("Main"); }

    void SetUp() override {
        WithGame::SetUp();
        EXPECT_TRUE(RunUntil([] { return !SplashScreen::I().Object().IsActive(); }));
        TakeErrors();
        CanvasManager::EventOnMenuPopped() += [this](const CanvasManager::Menu& menu) {
            // Requests are taken at the moment the cover goes, so finding the reload among them
            // proves that it was sent first.
            if (menu->Object().name == "LoadingDialog") requestsWhenUncovered = TakeRequests();
        };
    }

    static Services::LocalOfferwall& Local(const WallCase& wall) {
        // A cast to a reference throws if the service is not the local one, so a wrong set-up
        // cannot pass unnoticed.
        return dynamic_cast<Services::LocalOfferwall&>(*(Engine::Service<Services::Offerwalls>().*wall.wall));
    }

    static bool IsCovered() { return static_cast<bool>(CanvasManager::IsSpecificUIShown("LoadingDialog")); }

    void Tap(std::string_view button) {
        // Gives the wall a few frames to put up its sheet before it is looked for.
        RunFrames(3);
        const Engine::Ref<Services::LocalSheet> sheet = World::FindAny<Services::LocalSheet>();
        ASSERT_TRUE(sheet) << "No wall is shown";
        sheet->Object().Find(button)->GetComponent<Button>()->OnClick();
        // Waits for the requests set off by the press, so the caller sees their effects.
        ASSERT_TRUE(RunUntil([] { return Http::InFlight() == 0; }));
    }

    std::vector<std::string> requestsWhenUncovered;
};

TEST_F(OfferwallGlue, AWallIsCoveredUntilItClosesAndAShownOneReloadsTheAccountFirst) {
    GameManager& manager = GameManager::I();
    EXPECT_TRUE(manager.HasTapJoy());
    EXPECT_TRUE(manager.HasFyber());
    int diamonds = GameSave::I().Diamond();
    for (const WallCase& wall : Walls) {
        SCOPED_TRACE(wall.name);
        // The task is kept rather than awaited here, because it finishes only after the sheet is
        // closed below.
        const Task<bool> show = (manager.*wall.show)();
        Tap("Offer");
        EXPECT_TRUE(IsCovered());
        Tap("Close");
        EXPECT_TRUE(Await(show));
        EXPECT_FALSE(IsCovered());
        EXPECT_THAT(requestsWhenUncovered, Contains("GET /api/v1/user/info"));
        // One offer pays 25 diamonds, and the running total carries over to the second wall.
        EXPECT_EQ(GameSave::I().Diamond(), diamonds += 25);
        EXPECT_EQ(Logged(fmt::format("Show {} successfully", wall.name)), 1);
    }
}

TEST_F(OfferwallGlue, AWallThatIsNotShownStillTakesTheCoverAway) {
    GameManager& manager = GameManager::I();
    Local(Walls[0]).hasContent = false;
    EXPECT_FALSE(Await(manager.ShowTapJoy()));

    const Task<bool> fyber = manager.ShowFyber();
    // The failure is raised by hand while the sheet is open, which is why the sheet still has to
    // be closed afterwards.
    Local(Walls[1]).events.failedToShow("The wall is out of order");
    EXPECT_FALSE(Await(fyber));
    Tap("Close");

    EXPECT_FALSE(IsCovered());
    for (const WallCase& wall : Walls) EXPECT_EQ(Logged(fmt::format("Show {} failed", wall.name)), 1);
    // Nothing could have been earned, so the account is not reloaded.
    EXPECT_THAT(requestsWhenUncovered, Not(Contains("GET /api/v1/user/info")));
    EXPECT_THAT(TakeErrors(), ElementsAre("OfferWall Failed to Show"));
}

} // namespace
} // namespace Borvane
