/*
 * Checks how data tables look up, sort and load their records, and the rules that particular
 * tables add for skins, combos, milestones and prices. Most tests build a small table in memory
 * with MakeTable and need no assets. The last two go through LoadTables and compare the outcome
 * with DataTableManager's own list of tables.
 */
#include "Scripts/SaveGame/GameSave.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::Field;
using DataTables = GameTest;

// The type of the records cannot be deduced from a braced list, so callers name the table type and
// may then pass plain braces.
template <class Table>
Table MakeTable(std::string key, decltype(Table::records) records) {
    Table table;
    table.primaryKeyName = std::move(key);
    table.records = std::move(records);
    return table;
}

TEST_F(DataTables, RecordsAreFoundByKeyOrName) {
    // The key 12 occurs twice and the first record wins. "12" is also the name of the second
    // record, but FindSkin tries the key before the name and so returns "Miso". Names are
    // case-sensitive: "nori" finds nothing.
    const auto skins = MakeTable<SkinConfig>("id", {{12, "Miso"}, {3, "12"}, {12, "Nori"}});
    EXPECT_EQ(skins.GetRecord(12)->nameId, "Miso");
    EXPECT_EQ(skins.FindSkin("12")->nameId, "Miso");
    EXPECT_EQ(skins.FindSkin("Nori"), &skins.records[2]);
    EXPECT_FALSE(skins.GetRecord(4) || skins.FindSkin("4") || skins.FindSkin("nori"));

    // An absent key gives null, but a key of the wrong type, here text for a number, throws.
    EXPECT_THROW(skins.GetRecord("Miso"), std::invalid_argument);
    EXPECT_THROWS_SAYING(MakeTable<SkinConfig>("serial", {{}}).GetRecord(1), "serial");
}

struct Fruit {
    // Registering members by name is what lets SetKeyAndSort reach them through strings, a method
    // as well as a field.
    static void Describe(TypeBuilder<Fruit>& type) {
        type.Field("name", &Fruit::name).Field("size", &Fruit::size).Method("Letters", &Fruit::Letters);
    }
    int Letters() const { return static_cast<int>(name.size()); }

    std::string name;
    int size = 0;
};

TEST_F(DataTables, SortingGoesByFieldsAndMethodsAndChangesTheKey) {
    auto fruit = MakeTable<GgDataTable<Fruit>>("name", {{"melon", 9}, {"lemon", 2}, {"pea", 1}, {"fig", 2}});
    EXPECT_EQ(fruit.GetRecord("pea")->size, 1);

    // The first name becomes the new key and the others break ties, with the unknown one passed
    // over. Lemon and fig both have size 2, so their 5 and 3 letters put fig first.
    fruit.SetKeyAndSort({"size", "unknown", "Letters"});
    EXPECT_THAT(fruit.GetRecords(2), ElementsAre(Field(&Fruit::name, "fig"), Field(&Fruit::name, "lemon")));
    EXPECT_TRUE(fruit.GetRecords(5).empty());
}

TEST_F(DataTables, TopComboTierPaysThePlayersUpgrade) {
    const auto combos = MakeTable<ComboPointConfig>("combo", {{3, 1}, {6, 2}, {10, 5}});
    // The upgrade table is put in place directly, so this test runs without LoadTables.
    DataTableManager::PerfectJumpUpgradeConfig.Set(
        std::make_shared<UpgradeConfig>(MakeTable<UpgradeConfig>("level", {{1, 0, 4}, {2, 0, 7.9f}})));
    EXPECT_FALSE(combos.IsHighestComboPoint(25));

    // One step up selects the row of level 2, whose 7.9 is cut to 7. That replaces the top tier's
    // 5 from a combo of 10 on, while lower tiers keep their points: a combo of 5 still falls in
    // the tier of 3 and gives 1.
    GameSave::I().LevelUpPower(ePowerUpType::AdditionalComboLimit);
    for (const auto& [combo, point] : {std::pair{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {10, 7}, {25, 7}}) {
        EXPECT_EQ(combos.GetPoint(combo), point) << combo;
        EXPECT_EQ(combos.IsHighestComboPoint(combo), point == 7) << combo;
    }
    EXPECT_EQ(combos.GetHighestCombo(), 10);
}

TEST_F(DataTables, MilestonesRunOutButGachaPricesDoNot) {
    const auto milestones = MakeTable<BonusMilestoneConfig>("point", {{50}, {100}, {200}});
    EXPECT_EQ(milestones.GetMilestone(0)->point, 50);
    // A milestone that is just reached counts as passed: 50 points lead to 100, and 200 leave
    // none.
    EXPECT_EQ(milestones.GetMilestone(50)->point, 100);
    EXPECT_FALSE(milestones.GetMilestone(200));

    // All keys are 0, so prices must go by position: draw 1 takes the first row, and draw 9, past
    // the end, stays at the last price of 30.
    const auto prices = MakeTable<GachaCostConfig>("time", {{0, 10}, {0, 20}, {0, 30}});
    for (const auto& [draw, cost] : {std::pair{1, 10}, {2, 20}, {3, 30}, {9, 30}})
        EXPECT_EQ(prices.GetCost(draw), cost);
}

TEST_F(DataTables, BadTableStaysEmptyAndTheRestLoadWithinAFewFrames) {
    AddAsset(AssetKind::Data, "NormalSpawnConfig", R"({"records": [{"speedMin": "fast"}]})");
    LoadTables();

    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("records[0].speedMin")));
    EXPECT_THROWS_SAYING(DataTableManager::NormalSpawnConfig(), "NormalSpawnConfig");
    // One of the 13 tables fails to parse, which leaves 12.
    EXPECT_EQ(Logged("Completed load"), 12);
    EXPECT_LE(Time::FrameCount(), 3);
    EXPECT_THAT(DataTableManager::MissingTables(), ElementsAre("NormalSpawnConfig"));
}

TEST_F(DataTables, OneListHoldsEveryTableInLoadingOrder) {
    const std::vector<std::string_view> keys =
        std::apply([](const auto&... properties) { return std::vector<std::string_view>{properties.key...}; },
                   DataTableManager::Tables);
    EXPECT_THAT(keys, ElementsAre("NormalSpawnConfig", "NormalComboPointConfig", "BonusMilestoneConfig", "AvatarConfig",
                                  "StackObjectConfig", "BackgroundConfig", "UpgradeConfig_PerfectJump",
                                  "UpgradeConfig_Rocket", "UpgradeConfig_Shield", "ApartmentConfig",
                                  "DailyRewardConfig", "GachaCostConfig", "ExchangeCurrencyConfig"));
    // Before loading, all tables are missing and come in the same order as the list.
    EXPECT_EQ(DataTableManager::MissingTables(), keys);
    LoadTables();
    EXPECT_THAT(DataTableManager::MissingTables(), testing::IsEmpty());
}

} // namespace
} // namespace Borvane
