#pragma once

#include "Scripts/Config/ApartmentConfig.h"
#include "Scripts/Config/BonusMilestoneConfig.h"
#include "Scripts/Config/ComboPointConfig.h"
#include "Scripts/Config/DailyRewardConfig.h"
#include "Scripts/Config/ExchangeCurrencyConfig.h"
#include "Scripts/Config/GachaCostConfig.h"
#include "Scripts/Config/SkinConfig.h"
#include "Scripts/Config/SpawnConfig.h"
#include "Scripts/Config/UpgradeConfig.h"
#include "Scripts/Managers/KeyedAssetManager.h"
#include "Scripts/Managers/TableProperty.h"

#include <tuple>

namespace Borvane {

/// The game's tables: `DataTableManager::AvatarConfig().GetRecord(id)`. Their records last for the whole run.
class DataTableManager final : public SingletonComponent<DataTableManager> {
public:
    static constexpr TableProperty<SpawnConfig> NormalSpawnConfig{"NormalSpawnConfig"};
    static constexpr TableProperty<ComboPointConfig> NormalComboPointConfig{"NormalComboPointConfig"};
    static constexpr TableProperty<Borvane::BonusMilestoneConfig> BonusMilestoneConfig{"BonusMilestoneConfig"};
    static constexpr TableProperty<SkinConfig> AvatarConfig{"AvatarConfig"};
    static constexpr TableProperty<SkinConfig> StackObjectConfig{"StackObjectConfig"};
    static constexpr TableProperty<SkinConfig> BackgroundConfig{"BackgroundConfig"};
    static constexpr TableProperty<UpgradeConfig> PerfectJumpUpgradeConfig{"UpgradeConfig_PerfectJump"};
    static constexpr TableProperty<UpgradeConfig> RocketUpgradeConfig{"UpgradeConfig_Rocket"};
    static constexpr TableProperty<UpgradeConfig> ShieldUpgradeConfig{"UpgradeConfig_Shield"};
    static constexpr TableProperty<Borvane::ApartmentConfig> ApartmentConfig{"ApartmentConfig"};
    static constexpr TableProperty<Borvane::DailyRewardConfig> DailyRewardConfig{"DailyRewardConfig"};
    static constexpr TableProperty<Borvane::GachaCostConfig> GachaCostConfig{"GachaCostConfig"};
    static constexpr TableProperty<Borvane::ExchangeCurrencyConfig> ExchangeCurrencyConfig{"ExchangeCurrencyConfig"};

    /// The tables above, in loading order: the one list that the loading and the start-up's check go through.
    static constexpr std::tuple Tables{
        NormalSpawnConfig, NormalComboPointConfig,   BonusMilestoneConfig,  AvatarConfig,        StackObjectConfig,
        BackgroundConfig,  PerfectJumpUpgradeConfig, RocketUpgradeConfig,   ShieldUpgradeConfig, ApartmentConfig,
        DailyRewardConfig, GachaCostConfig,          ExchangeCurrencyConfig};

    /// Null where there is no such table, as for pets, or while it is not loaded.
    static const SkinConfig* FindTable(eSkinCategory category);
    static const UpgradeConfig* FindTable(ePowerUpType type);

    /// Loads them all, after the KeyedAssetManager's start-up. One that fails to load stays empty.
    Task<> DoInitialize();
    /// The keys of those that are not loaded, in loading order.
    static std::vector<std::string_view> MissingTables();

    template <class T>
    static Task<Asset<T>> LoadDataTable(std::string tableName, bool createInstance) {
        return KeyedAssetManager::I().Load<T>(std::move(tableName), createInstance);
    }
};

} // namespace Borvane
