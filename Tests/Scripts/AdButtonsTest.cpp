/*
 * Opens four dialogs and the menu's reward buttons for two kinds of account and checks that the ad
 * offers are visible for just one of them. The bool parameter picks the account's settings in
 * BackendSettings, and the test then holds IsHasAds and each offer against that same bool, so one
 * body covers both outcomes.
 */
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Tests/Scripts/RecordingAds.h"
#include "Tests/Scripts/SaveTest.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

/// The screens that offer rewarded ads, opened for a logged-in player whose account may lack ad settings.
class AdButtons : public WithScreens<SaveTest>, public testing::WithParamInterface<bool> {
protected:
    // Settings that don't mention networks at all leave ads on; the account without ads has both
    // networks set to null.
    std::string BackendSettings() const override {
        return GetParam() ? "{}" : R"({"networks": {"adMob": null, "ironSource": null}})";
    }

    void Prepare() override {
        WithScreens<SaveTest>::Prepare();
        Ravlo::RavloSupport::SetRavloAds(ads);
    }

    RecordingAds ads;
};

TEST_P(AdButtons, ShowOnlyToAnAccountWithAdSettings) {
    const bool hasAds = GetParam();
    LogIn();
    LoadSave();
    LoadTables();
    ASSERT_EQ(Ravlo::RavloSupport::IsHasAds(), hasAds);
    LevelManager::I().earnCoin = 10;
    GameSave::I().SetApartmentReward(5);
    struct Case {
        const char* screen;
        std::vector<const char*> offers;
    };
    const Case cases[] = {
        {"ShopUI", {"ShopUI/FreeTitle", "ShopUI/FreeCoin", "ShopUI/FreeDiamond"}},
        {"ReviveDialog", {"ReviveDialog/Revive"}},
        {"ResultDialog", {"ResultDialog/Double"}},
        {"ApartmentRewardDialog", {"ApartmentRewardDialog/DoubleClaim"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.screen);
        Open(test.screen, {Callback<>([] {})});
        for (const char* offer : test.offers) EXPECT_EQ(IsShown(offer), hasAds) << offer;
        // Hiding is awaited before the next round, so each screen is checked without the previous
        // one still open over it.
        Await(CanvasManager::IsSpecificUIShown(test.screen)->Hide());
    }

    // The menu's two buttons stand together.
    Instantiate("RewardButtons", canvas);
    RunFor(1);
    EXPECT_EQ(IsShown("RewardButtons"), hasAds);
}

INSTANTIATE_TEST_SUITE_P(, AdButtons, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "WithAdSettings" : "WithoutAdSettings";
});

} // namespace
} // namespace Borvane
