/*
 * Loads the game's data tables and checks their rows against conditions that span rows, tables and
 * atlases, such as keys that count up, prices that rise and icon names that exist. The fixture
 * loads the tables before each test and keeps a sprite manager whose atlases resolve the icon
 * names. One helper demands a strictly rising column, another demands keys that equal the row's
 * place, and a third leads from a daily reward to the skin it gives. Several checks compare record
 * addresses rather than values, so they cover the lookup as well as the data.
 */
#include "Scripts/Managers/SpriteManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Tests/Scripts/GameTest.h"

// The rules that the game's code takes for granted in its tables' rows.
namespace Borvane {
namespace {

using Tables = DataTableManager;

class TableRows : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadTables();
        icons = Instantiate("SpriteManager")->GetComponent<SpriteManager>();
    }

    template <class Rows, class Column>
    static bool Rises(const Rows& rows, Column column) {
        // The search finds the first pair of neighbours whose earlier value is not below the later
        // one, so equal values fail too: 10, 20, 20 is caught at its second pair. An empty table
        // fails, while a single row passes.
        return !rows.empty() && std::ranges::adjacent_find(rows, std::greater_equal(), column) == rows.end();
    }

    /// Whether the table's keys are 1, 2, 3 and so on, in order.
    static bool IsNumbered(const auto& table) {
        int key = 0;
        // Key n is looked up for the nth row and must lead to that very row, so keys 1, 2, 4 fail
        // at the third. An empty table passes, so a test that needs rows has to check the size
        // itself.
        return std::ranges::all_of(table.records, [&](const auto& row) { return table.GetRecord(++key) == &row; });
    }

    // The reward type becomes a skin category through its enumerator's name, so both enums must
    // spell it alike. The result is dereferenced at once, which is why callers rule out Coin
    // first.
    static const SkinData* SkinOf(const DailyRewardData& reward) {
        const SkinConfig* table = Tables::FindTable(*EnumFromName<eSkinCategory>(EnumName(reward.rewardType)));
        return table ? table->FindSkin(reward.value) : nullptr;
    }

    Ref<SpriteManager> icons;
};

TEST_F(TableRows, EverySkinHasItsIconsAndAWayToBeUnlocked) {
    using enum eUnlockCondition;
    const std::pair<eSkinCategory, std::vector<Asset<Atlas>>> categories[] = {
        {eSkinCategory::Avatar, {icons->avatarIconAtlas, icons->avatarBodyIconAtlas}},
        {eSkinCategory::StackObject, {icons->stackObjectIconAtlas}},
        {eSkinCategory::Background, {icons->backgroundIconAtlas}}};

    for (const auto& [category, atlases] : categories) {
        const SkinConfig& table = *Tables::FindTable(category);
        EXPECT_TRUE(IsNumbered(table));
        for (const SkinData& skin : table.records) {
            SCOPED_TRACE(skin.nameId);
            EXPECT_EQ(skin.category, category);
            // Addresses are compared, so two rows with the same nameId cannot both pass.
            EXPECT_EQ(table.FindSkin(skin.nameId), &skin);
            for (const Asset<Atlas>& atlas : atlases) EXPECT_TRUE(atlas->Find(skin.iconName));

            const eUnlockCondition route = skin.unlockCondition;
            // Coin is tested first, which keeps SkinOf from being called for it. The skin's text
            // must also name the day: the reward of day 3 needs a text that ends with "day 3".
            const auto isItsReward = [&](const DailyRewardData& reward) {
                return reward.rewardType != eRewardType::Coin && SkinOf(reward) == &skin &&
                       skin.unlockRequire.ends_with(fmt::format("day {}", reward.day));
            };
            // Comparing two truth values checks both directions: a Default skin is owned at the
            // outset, and no other skin is.
            EXPECT_EQ(route == Default, GameSave::I().IsOwnedSkin(skin));
            // These three routes need a positive number in unlockRequire. For the other routes the
            // text must not parse to one.
            EXPECT_EQ(route == Coin || route == Gem || route == AdsVideo, Utilities::ParseInt(skin.unlockRequire) > 0);
            EXPECT_EQ(route == DailyLogin, std::ranges::any_of(Tables::DailyRewardConfig().records, isItsReward));
            EXPECT_TRUE(route != Gacha || category == eSkinCategory::Avatar);
        }
    }
}

TEST_F(TableRows, EachOfSevenDaysGivesCoinsOrASkinThatOnlyItUnlocks) {
    const DailyRewardConfig& days = Tables::DailyRewardConfig();
    EXPECT_TRUE(IsNumbered(days));
    EXPECT_EQ(days.records.size(), 7);
    for (const DailyRewardData& reward : days.records) {
        if (reward.rewardType == eRewardType::Coin)
            EXPECT_GT(Utilities::ParseInt(reward.value), 0);
        else
            EXPECT_TRUE(SkinOf(reward) && SkinOf(reward)->unlockCondition == eUnlockCondition::DailyLogin)
                << reward.day;
    }
}

TEST_F(TableRows, EachUpgradeCostsMoreAndIsAWholeStepBetter) {
    for (const auto& property :
         {Tables::PerfectJumpUpgradeConfig, Tables::RocketUpgradeConfig, Tables::ShieldUpgradeConfig}) {
        SCOPED_TRACE(property.key);
        const auto& levels = property().records;
        EXPECT_TRUE(IsNumbered(property()));
        EXPECT_EQ(levels.size(), 10);
        EXPECT_TRUE(Rises(levels, &UpgradeData::cost));
        // The cast drops the fraction, so 7.2 followed by 7.9 fails, while 7.9 followed by 8.0
        // passes.
        EXPECT_TRUE(Rises(levels, [](const UpgradeData& level) { return static_cast<int>(level.value); }));
    }
    EXPECT_GE(Tables::RocketUpgradeConfig().GetRecord(1)->value, 7) << "Below this the camera jumps instead of gliding";
}

TEST_F(TableRows, FeverBeginsAtTheTopTierForANewPlayer) {
    const ComboPointConfig& combos = Tables::NormalComboPointConfig();
    EXPECT_TRUE(Rises(combos.records, &ComboData::combo));
    // Together with the next line this pins the threshold exactly: the highest combo counts as the
    // top tier, and one less does not.
    EXPECT_TRUE(combos.IsHighestComboPoint(combos.GetHighestCombo()));
    EXPECT_FALSE(combos.IsHighestComboPoint(combos.GetHighestCombo() - 1));
}

TEST_F(TableRows, NoTwoLandingsSpanTwoMilestones) {
    // The next bag appears only with a landing after the last one has burst, and cannot be collected before that.
    const float bestLanding = 1 + Tables::PerfectJumpUpgradeConfig().records.back().value;
    // The last upgrade row stands for the best landing because the upgrade test demands rising
    // values. With a last value of 10, a landing gives 11 points, and neighbouring milestones must
    // lie more than 22 apart.
    const auto& milestones = Tables::BonusMilestoneConfig().records;
    EXPECT_GT(milestones.front().point, 2);
    for (std::size_t i = 1; i < milestones.size(); ++i)
        EXPECT_GT(milestones[i].point - milestones[i - 1].point, 2 * bestLanding);
}

TEST_F(TableRows, EveryBlockCanBeLandedOnInItsCentre) {
    EXPECT_GE(Tables::NormalSpawnConfig().records.size(), 40);
    for (const SpawnData& row : Tables::NormalSpawnConfig().records)
        EXPECT_TRUE(row.speedMax >= 0.6f && row.speedMax <= 1.4f && row.intervalMax > 0) << row.id;
}

TEST_F(TableRows, PricesRiseAndLargerExchangesPayBetter) {
    EXPECT_TRUE(Rises(Tables::GachaCostConfig().records, &GachaCostData::cost));

    const ExchangeCurrencyConfig& offers = Tables::ExchangeCurrencyConfig();
    EXPECT_EQ(offers.records.size(), 4);
    // An equal rate fails as well: 1000 coins for 10 diamonds and 5000 for 50 both pay 100 each.
    EXPECT_TRUE(Rises(offers.records, [](const auto& offer) { return offer.toCoin / offer.fromDiamond; }));
    // The diamond amount is the lookup key, so two offers must not share it.
    for (const auto& offer : offers.records) EXPECT_EQ(offers.GetRecord(offer.fromDiamond), &offer);
}

TEST_F(TableRows, ApartmentEarnsFromTheStartAndHousesHaveTheirIcons) {
    int level = 0;
    for (const ApartmentData& room : Tables::ApartmentConfig().records) {
        // Levels must run 1, 2, 3 without a gap, and the counter then tells the next check that
        // exactly the first three rooms are free.
        EXPECT_EQ(room.level, ++level);
        EXPECT_EQ(room.price == 0, level <= 3);
        EXPECT_GT(room.rewardValue, 0);
    }

    const auto& houses = Instantiate("GameSave")->GetComponent<GameSave>()->HouseData();
    EXPECT_TRUE(Rises(houses, &HouseData::maxLevel));
    for (const HouseData& house : houses) EXPECT_TRUE(icons->houseIconAtlas->Find(house.icon));
}

} // namespace
} // namespace Borvane
