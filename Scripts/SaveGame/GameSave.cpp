#include "Scripts/SaveGame/GameSave.h"

#include "Scripts/EventSystem/EventDispatcherExtension.h"
#include "Scripts/Managers/DataTableManager.h"

namespace Borvane {
namespace {

/// Where the record keeps one category of skins.
struct Wardrobe {
    eSkinCategory category;
    int SaveData::* selectedId;
    std::vector<SkinSaveData> SaveData::* entries;
};

constexpr Wardrobe Wardrobes[] = {
    {eSkinCategory::Avatar, &SaveData::avatarId, &SaveData::ownedAvatarIdArray},
    {eSkinCategory::Background, &SaveData::backgroundId, &SaveData::ownedBackgroundIdArray},
    {eSkinCategory::Pet, &SaveData::petId, &SaveData::ownedPetIdArray},
    {eSkinCategory::StackObject, &SaveData::stackObjectId, &SaveData::ownedStackObjectIdArray},
};

const Wardrobe* WardrobeOf(eSkinCategory category) {
    const auto* found = std::ranges::find(Wardrobes, category, &Wardrobe::category);
    return found == std::end(Wardrobes) ? nullptr : found;
}

void AddSaturating(int& value, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    value = static_cast<int>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
}

} // namespace

void GameSave::Describe(TypeBuilder<GameSave>& type) {
    type.Field("dataAsset", &GameSave::dataAsset);
}

void GameSave::OnCreate() {
    if (dataAsset) houseData = *dataAsset;
}

SaveData& GameSave::Edit() {
    dataChanged = true;
    return saveData;
}

void GameSave::AddCoin(std::int64_t amount) {
    AddSaturating(Edit().coin, amount);
    PostEvent(*this, EventID::CoinChanged);
}

void GameSave::UpdateLastLoginTime() {
    Edit().lastPlayedTime = Utilities::GetUnixTimestamp();
}

int GameSave::SelectedSkinId(eSkinCategory category) const {
    const Wardrobe* wardrobe = WardrobeOf(category);
    if (!wardrobe) return SaveData::FirstSkinId;
    const int id = saveData.*wardrobe->selectedId;
    const SkinConfig* table = DataTableManager::FindTable(category);
    return !table || table->GetRecord(id) ? id : SaveData::FirstSkinId;
}

bool GameSave::IsOwnedSkin(const SkinData& skin) const {
    const Wardrobe* wardrobe = WardrobeOf(skin.category);
    const auto unlocksIt = [&](const SkinSaveData& entry) { return entry.id == skin.id && entry.isUnlocked; };
    return wardrobe && std::ranges::any_of(saveData.*wardrobe->entries, unlocksIt);
}

void GameSave::UnlockSkin(const SkinData& skin) {
    SaveData& record = Edit();
    if (SkinSaveData* entry = EntryFor(skin)) {
        entry->isUnlocked = true;
        record.*WardrobeOf(skin.category)->selectedId = skin.id;
    }
}

bool GameSave::WatchAdsSkin(const SkinData& skin) {
    const std::optional<int> required = Utilities::ParseInt(skin.unlockRequire);
    if (!required) return true;
    SkinSaveData* entry = EntryFor(skin);
    if (!entry) return *required <= 1;

    AddSaturating(entry->watchAdsCount, 1);
    dataChanged = true;
    return entry->watchAdsCount >= *required;
}

int GameSave::GetWatchAdsCount(const SkinData& skin) {
    const SkinSaveData* entry = EntryFor(skin);
    return entry ? entry->watchAdsCount : 0;
}

SkinSaveData* GameSave::EntryFor(const SkinData& skin) {
    const Wardrobe* wardrobe = WardrobeOf(skin.category);
    if (!wardrobe) return nullptr;
    auto& entries = saveData.*wardrobe->entries;
    const auto found = std::ranges::find(entries, skin.id, &SkinSaveData::id);
    return found == entries.end() ? &entries.emplace_back(SkinSaveData{skin.id, skin.category}) : &*found;
}

int GameSave::GetPowerLevel(ePowerUpType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= saveData.powerUpArray.size()) LevelUpPower(type);

    const int level = std::max(saveData.powerUpArray[index], 1);
    const UpgradeConfig* table = DataTableManager::FindTable(type);
    return table && !table->records.empty() ? std::min(level, table->records.back().level) : level;
}

void GameSave::LevelUpPower(ePowerUpType type) {
    const auto index = static_cast<std::size_t>(type);
    std::vector<int>& levels = Edit().powerUpArray;
    if (index >= levels.size()) return levels.resize(index + 1, 1);
    levels[index] = std::max(levels[index], 1);
    AddSaturating(levels[index], 1);
}

ApartmentRoomData GameSave::AddNewApartmentRoom(const ApartmentData& apartment) {
    ApartmentRoomData room{
        .isCompleted = apartment.price == 0, .level = apartment.level, .apartmentDataId = apartment.id};
    room.UpdateLastRewardTime();
    return Edit().apartmentRoomDataList.emplace_back(room);
}

void GameSave::BuildAppartmentRoom(int roomIndex, int count, bool isCompleted) {
    ApartmentRoomData& room = Edit().apartmentRoomDataList.at(roomIndex);
    AddSaturating(room.brickCount, count);
    room.isCompleted = isCompleted;
}

void GameSave::UpdateApartmentLasTimeReward() {
    for (ApartmentRoomData& room : Edit().apartmentRoomDataList) room.UpdateLastRewardTime();
}

void GameSave::SetApartmentReward(float value) {
    Edit().apartmentReward = value;
    PostEvent(*this, EventID::ApartmentRewardChanged);
}

} // namespace Borvane
