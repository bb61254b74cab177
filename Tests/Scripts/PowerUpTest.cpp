/*
 * Drives the power-up dialog by taps and checks its rows against the coins and levels in the save.
 * SetUp puts in a short rocket table, a test earns coins and opens the dialog, and RowOf and
 * Upgrade then read or press a row by its name. Coins are earned before the dialog opens, so the
 * first masks already reflect the balance.
 */
#include "Scripts/SaveGame/GameSave.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

/// The screen over the game's tables, but for a rocket of three levels with fractional values.
class PowerUps : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The asset has to be in place before LoadTables reads it. A cost stands on the level that
        // it buys: going from 1 to 2 costs 120 and adds 1.25 - 0.5 = 0.75.
        AddAsset(AssetKind::Data, "UpgradeConfig_Rocket", R"({"primaryKeyName": "level", "records": [
            {"level": 1, "cost": 0, "value": 0.5}, {"level": 2, "cost": 120, "value": 1.25},
            {"level": 3, "cost": 300, "value": 2}]})");
        LoadTables();
    }

    struct Row {
        std::string level, value, gain, cost;
        bool masked;
    };

    // Needs the dialog open, because TextOf dereferences the label it finds. A mask that is absent
    // or inactive just reads as false.
    Row RowOf(const std::string& name) const {
        const std::string path = "PowerUpDialog/" + name;
        return {TextOf(path + "/Level/Text"), TextOf(path + "/Value"), TextOf(path + "/Gain"),
                TextOf("PowerUpDialog/Upgrade" + name + "/Text"), IsShown("Upgrade" + name + "/Mask")};
    }

    void Upgrade(const std::string& name) {
        TapOn("PowerUpDialog/Upgrade" + name);
        RunFor(0.5);
    }
};

// Takes auto because Row is a protected type of the fixture, which a free function cannot name.
void ExpectRow(const auto& row, const char* level, const char* value, const char* gain, const char* cost, bool masked) {
    EXPECT_EQ(row.level, level);
    EXPECT_EQ(row.value, value);
    EXPECT_EQ(row.gain, gain);
    EXPECT_EQ(row.cost, cost);
    EXPECT_EQ(row.masked, masked);
}

TEST_F(PowerUps, RowsShowTheLevelTheValueAndWhatTheNextLevelAddsAndCosts) {
    // Exactly enough for the perfect jump's next level.
    GameSave::I().EarnCoin(200);
    Open("PowerUpDialog");
    ExpectRow(RowOf("Perfect"), "Lv.1", "3", "+1", "200", false);
    ExpectRow(RowOf("Rocket"), "Lv.1", "0.5", "+0.75", "120", false);
    ExpectRow(RowOf("Shield"), "Lv.1", "1", "+1", "400", true);
}

TEST_F(PowerUps, BuyingWithTheExactCostRaisesOnlyThatLevelAndMasksEveryRowThatCostsMore) {
    GameSave& save = GameSave::I();
    save.EarnCoin(200);
    Open("PowerUpDialog");
    Upgrade("Perfect");
    EXPECT_EQ(save.Coin(), 0);
    EXPECT_EQ(save.GetPowerLevel(ePowerUpType::AdditionalComboLimit), 2);
    EXPECT_EQ(save.GetPowerLevel(ePowerUpType::AdditionalRocketJumpCount), 1);
    EXPECT_EQ(save.GetPowerLevel(ePowerUpType::AdditionalShieldReflectCount), 1);
    ExpectRow(RowOf("Perfect"), "Lv.2", "4", "+1", "450", true);
    // With 0 coins left, the 120 of the rocket and the 400 of the shield are both out of reach.
    EXPECT_TRUE(RowOf("Rocket").masked && RowOf("Shield").masked);
    EXPECT_FALSE(CanvasManager::IsSpecificUIShown("NotifyDialog"));
}

TEST_F(PowerUps, TopLevelShowsMaxAndSaysThatThereIsNoMore) {
    GameSave& save = GameSave::I();
    save.EarnCoin(1000);
    Open("PowerUpDialog");
    Upgrade("Rocket");
    Upgrade("Rocket");
    EXPECT_EQ(save.Coin(), 580);
    // 1000 - 120 - 300 leaves 580. The row is masked although its cost reads 0, so too few coins
    // are not the sole ground for a mask.
    ExpectRow(RowOf("Rocket"), "Lv.3", "2", "(MAX)", "0", true);

    // The masked button still takes the tap, and answers with a message instead of a purchase.
    Upgrade("Rocket");
    EXPECT_EQ(TextOf("NotifyDialog/Message"), "Reached max level!");
    EXPECT_FALSE(IsShown("NotifyDialog/Confirm"));
    EXPECT_EQ(save.Coin(), 580);
    EXPECT_EQ(save.GetPowerLevel(ePowerUpType::AdditionalRocketJumpCount), 3);
}

TEST_F(PowerUps, TooFewCoinsOfferTheShopAndChangeNothing) {
    GameSave& save = GameSave::I();
    // One coin short of the shield's 400.
    save.EarnCoin(399);
    Open("PowerUpDialog");
    Upgrade("Shield");
    EXPECT_EQ(TextOf("NotifyDialog/Message"),
              "You don't have enough coins. Do you want to go to the shop to get more?");
    EXPECT_TRUE(IsShown("NotifyDialog/Confirm"));
    // Without a main menu there is no shop to go to, and the confirm only closes the message.
    TapOn("NotifyDialog/Confirm");
    RunFor(0.5);
    EXPECT_FALSE(CanvasManager::IsSpecificUIShown("NotifyDialog"));
    EXPECT_EQ(save.Coin(), 399);
    EXPECT_EQ(save.GetPowerLevel(ePowerUpType::AdditionalShieldReflectCount), 1);
    ExpectRow(RowOf("Shield"), "Lv.1", "1", "+1", "400", true);

    TapOn("PowerUpDialog/Close");
    RunFor(0.5);
    EXPECT_FALSE(CanvasManager::IsPopupShown());
}

} // namespace
} // namespace Borvane
