#include "Scripts/Managers/DataTableManager.h"

namespace Borvane {
namespace {

template <class... Tables>
Task<> LoadInOrder(TableProperty<Tables>... properties) {
    (properties.Set(co_await DataTableManager::LoadDataTable<Tables>(std::string(properties.key), false)), ...);
}

} // namespace

const SkinConfig* DataTableManager::FindTable(eSkinCategory category) {
    switch (category) {
    case eSkinCategory::Avatar: return AvatarConfig.Find();
    case eSkinCategory::StackObject: return StackObjectConfig.Find();
    case eSkinCategory::Background: return BackgroundConfig.Find();
    default: return nullptr;
    }
}

const UpgradeConfig* DataTableManager::FindTable(ePowerUpType type) {
    switch (type) {
    case ePowerUpType::AdditionalComboLimit: return PerfectJumpUpgradeConfig.Find();
    case ePowerUpType::AdditionalRocketJumpCount: return RocketUpgradeConfig.Find();
    case ePowerUpType::AdditionalShieldReflectCount: return ShieldUpgradeConfig.Find();
    default: return nullptr;
    }
}

Task<> DataTableManager::DoInitialize() {
    co_await LoadInOrder(NormalSpawnConfig);
    if (NormalSpawnConfig.Find()) NormalSpawnConfig().ImportDataOnStartup();
    co_await LoadInOrder(NormalComboPointConfig, BonusMilestoneConfig, AvatarConfig, StackObjectConfig,
                         BackgroundConfig, PerfectJumpUpgradeConfig, RocketUpgradeConfig, ShieldUpgradeConfig,
                         ApartmentConfig, DailyRewardConfig, GachaCostConfig, ExchangeCurrencyConfig);
    co_await NextFrame();
}

} // namespace Borvane
