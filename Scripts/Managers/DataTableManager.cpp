/*
 * Loads the game's tables one after another and finds the right one for a skin category or a
 * power-up. Loading and checking both unfold the Tables tuple, so a table added there is covered
 * by both.
 */
#include "Scripts/Managers/DataTableManager.h"

namespace Borvane {
namespace {

template <class Table>
void Prepare(TableProperty<Table> /*property*/) {}

// Overload resolution prefers this to the template above for the spawn table, which needs a step
// of its own once loaded. Find is null after a failed load.
void Prepare(TableProperty<SpawnConfig> property) {
    if (property.Find()) property().ImportDataOnStartup();
}

// The comma fold keeps the order: each table is loaded, set and prepared before the next load
// begins.
template <class... Tables>
Task<> LoadInOrder(TableProperty<Tables>... properties) {
    ((properties.Set(co_await DataTableManager::LoadDataTable<Tables>(std::string(properties.key), false)),
      Prepare(properties)),
     ...);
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
    co_await std::apply([](auto... properties) { return LoadInOrder(properties...); }, Tables);
    co_await NextFrame();
}

std::vector<std::string_view> DataTableManager::MissingTables() {
    std::vector<std::string_view> missing;
    std::apply(
        [&missing](const auto&... properties) {
            ((properties.Find() ? void() : missing.push_back(properties.key)), ...);
        },
        Tables);
    return missing;
}

} // namespace Borvane
