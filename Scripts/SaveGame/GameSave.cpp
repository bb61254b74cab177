#include "Scripts/SaveGame/GameSave.h"

#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Saturating.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Scripts/EventSystem/EventDispatcherExtension.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/SaveGame/SaveGameManager.h"
#include "Services/IDevice.h"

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

SaveData ReadRecord(const std::string& text) {
    return text.empty() ? SaveData() : FromJson<SaveData>(text);
}

/// Marks the save file as ahead of the server. It names the device that logs in, which the back-end knows its account
/// by, and the account once that is known, so that it is heeded for no other account.
constexpr std::string_view ServerBehindKey = "ServerBehind";

/// How long a diamond spend whose outcome is unknown waits between reloads of the balance, in real seconds.
constexpr double BalanceRetry = 3;

struct ServerBehindMark {
    std::string device, account;
    /// The record was begun afresh, as on a new install, and has no claim on progress that an account holds.
    bool fresh = false;
};

std::optional<ServerBehindMark> StoredMark() {
    if (!Preferences::HasKey(ServerBehindKey)) return std::nullopt;
    try {
        const JsonNode mark = JsonNode::Parse(Preferences::GetString(ServerBehindKey), "The preference ServerBehind");
        return ServerBehindMark{mark["device"].String(), mark["account"].String(), mark["fresh"].Bool()};
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return ServerBehindMark();
    }
}

std::string DeviceId() {
    return Service<Services::IDevice>().UniqueId();
}

/// Whether the mark was set on this device for this account. An account that began offline has no id yet.
bool IsFor(const ServerBehindMark& mark, const Ravlo::RavloUser& account) {
    return mark.device == DeviceId() &&
           (mark.account.empty() || account.Id().empty() || mark.account == account.Id()) &&
           (!mark.fresh || account.GameData().empty());
}

std::optional<SaveData> ReadRecordOf(const Ravlo::RavloUser& account) {
    try {
        return ReadRecord(account.GameData());
    } catch (const std::exception& error) {
        Log::Error("The account's game data cannot be read: {}", error.what());
        return std::nullopt;
    }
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

// Loading and saving

void GameSave::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData("Borvane_GameSave", *this);
}

void GameSave::SetData(const std::string& data) {
    userInfo = Ravlo::RavloSupport::GetUser();
    // The file holds what the server never took. What only the server holds still comes with the account.
    const bool isFromFile = !userInfo || (PrefersFile() && !data.empty());
    const std::optional<SaveData> fromAccount = isFromFile ? std::nullopt : ReadRecordOf(*userInfo);
    saveData = fromAccount ? *fromAccount : ReadRecord(data);
    isFresh = fromAccount ? userInfo->GameData().empty() : data.empty() || isFresh;
    Edit().currentVersion = SaveData::CURRENT_SAVE_VERSION;
    if (userInfo) FollowAccount();
}

void GameSave::OnUpdate() {
    // A launch whose login was refused has no account until a later login makes one.
    if (!loaded || userInfo || !Ravlo::RavloSupport::GetUser()) return;
    userInfo = Ravlo::RavloSupport::GetUser();
    if (!PrefersFile())
        if (const std::optional<SaveData> fromAccount = ReadRecordOf(*userInfo)) {
            saveData = *fromAccount;
            isFresh = userInfo->GameData().empty();
        }
    dataChanged = true;
    FollowAccount();
    PostEvent(*this, EventID::CoinChanged);
    PostEvent(*this, EventID::DiamondChanged);
}

bool GameSave::PrefersFile() {
    // Asked first, since heeding the mark may delete it.
    const bool hasNoProgress = HasNoProgress();
    return HeedsMark() || hasNoProgress;
}

bool GameSave::HasNoProgress() const {
    // A record left on another device is another account's.
    const std::optional<ServerBehindMark> mark = StoredMark();
    return userInfo->GameData().empty() && (!mark || mark->device == DeviceId());
}

bool GameSave::HeedsMark() {
    const std::optional<ServerBehindMark> mark = StoredMark();
    isServerBehind = mark && IsFor(*mark, *userInfo);
    isFresh = isServerBehind && mark->fresh;
    if (mark && !isServerBehind) {
        Log::Warning("The save file was ahead of another account's progress, which is taken instead");
        Preferences::DeleteKey(ServerBehindKey);
    }
    return isServerBehind;
}

void GameSave::CheckData(const std::string& data) const {
    ReadRecord(data);
}

Task<> GameSave::Upload() {
    if (!userInfo) co_return SetServerBehind(true);
    const int upload = ++uploads;
    const std::optional<int> highScore = unsentHighScore;
    userInfo->SetGameData(ToJson(saveData));
    // The file is written already, and until the server has taken the record the next start must not take its copy.
    SetServerBehind(true);

    const Ravlo::RavloResultRequest result = co_await userInfo->SaveAllAsync();
    if (!result.isSuccess) {
        SetServerBehind(true);
        co_return Log::Error("Save to server failed");
    }
    // A duplicate may be of an upload still under way, which may yet fail.
    if (upload == uploads && result.code != "UPDATE_DUPLICATE") SetServerBehind(false);
    if (unsentHighScore == highScore) unsentHighScore.reset();
    Log::Info("Successfully save to server");
}

void GameSave::SetServerBehind(bool behind) {
    isServerBehind = behind;
    // Once the server has the record, what comes after it descends from the account's progress.
    if (!behind) {
        isFresh = false;
        return Preferences::DeleteKey(ServerBehindKey);
    }

    // An account that began offline has no id, and the mark keeps the one that it had.
    const std::optional<ServerBehindMark> old = StoredMark();
    std::string account = userInfo ? userInfo->Id() : "";
    if (account.empty() && old && old->device == DeviceId()) account = old->account;
    Preferences::SetString(ServerBehindKey,
                           JsonObject().Add("device", DeviceId()).Add("account", account).Add("fresh", isFresh).Text());
}

void GameSave::OnFocus(bool hasFocus) {
    if (!hasFocus && isServerBehind) SaveToServer();
}

void GameSave::FollowAccount() {
    userInfo->onChangeCoin += {this, [this](int) { PostEvent(*this, EventID::CoinChanged); }};
    userInfo->onChangeMoney += {this, [this](int) { PostEvent(*this, EventID::DiamondChanged); }};
    userInfo->onReLoadUser += {this, &GameSave::OnAccountReloaded};
}

void GameSave::OnAccountReloaded() {
    if (unsentHighScore) SetHighScore(*unsentHighScore);
    dataChanged |= isServerBehind;
    PostEvent(*this, EventID::CoinChanged);
    PostEvent(*this, EventID::DiamondChanged);
}

// Balances and progress

void GameSave::EarnCoin(int coin) {
    Edit().coin = SaturatingAdd(saveData.coin, coin);
    PostEvent(*this, EventID::CoinChanged);
}

void GameSave::SpendCoin(int coin) {
    EarnCoin(-std::max(coin, -std::numeric_limits<int>::max()));
}

int GameSave::Diamond() const {
    return userInfo ? userInfo->Money() : 0;
}

Task<bool> GameSave::SpendDiamond(int diamond) {
    Ravlo::RavloResultRequest result;
    bool isSpent = false;
    if (userInfo) {
        diamondSpendPending = true;
        const int before = userInfo->Money();
        try {
            result = co_await userInfo->UseMoneyAsync(diamond);
        } catch (const std::exception& error) {
            result.message = error.what();
        }
        // The server may have taken the diamonds although its answer was lost, and the balance tells. It also puts the
        // server's balance on the counters after a refusal.
        isSpent = result.isSuccess || co_await ServerBalance() == before - diamond;
        diamondSpendPending = false;
        if (isSpent)
            Log::Info("Spent diamond successfully");
        else
            Log::Error("Spent diamond error:{}", result.message);
        // The server has the diamonds for good, so what they paid for is kept at once, not at the next save; after a
        // quit, whose save came before the goods, within the time that requests in flight are given.
        if (isSpent) SaveAfterSpend().Forget();
    }
    PostEvent(*this, EventID::DiamondChanged);
    co_return isSpent;
}

Task<int> GameSave::ServerBalance() {
    while (true) {
        try {
            if ((co_await userInfo->GetMoneyAsync()).isSuccess) co_return userInfo->Money();
        } catch (const std::exception& error) {
            Log::Warning("The balance could not be read: {}", error.what());
        }
        co_await RealSeconds(BalanceRetry);
    }
}

Task<> GameSave::SaveAfterSpend() {
    co_await NextFrame();
    SaveGameManager::I().Save(true, true, true);
}

int GameSave::HighScore() const {
    return userInfo ? userInfo->HighRecord() : 0;
}

void GameSave::SetHighScore(int value) {
    if (!userInfo) return;
    userInfo->SetHighRecordAsync(value).Forget();
    unsentHighScore = value;
    // The score is not in the record, but goes up with it.
    dataChanged = true;
}

void GameSave::UpdateLastLoginTime() {
    // A clock set back leaves the stamp where it was, or setting it forward again would count the same day twice.
    Edit().lastPlayedTime = std::max(saveData.lastPlayedTime, Utilities::GetUnixTimestamp());
}

// Skins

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

    entry->watchAdsCount = SaturatingAdd(entry->watchAdsCount, 1);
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

// Power-ups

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
    levels[index] = SaturatingAdd(std::max(levels[index], 1), 1);
}

// The apartment

ApartmentRoomData GameSave::AddNewApartmentRoom(const ApartmentData& apartment) {
    ApartmentRoomData room{
        .isCompleted = apartment.price == 0, .level = apartment.level, .apartmentDataId = apartment.id};
    room.UpdateLastRewardTime();
    return Edit().apartmentRoomDataList.emplace_back(room);
}

void GameSave::BuildAppartmentRoom(int roomIndex, int count, bool isCompleted) {
    ApartmentRoomData& room = Edit().apartmentRoomDataList.at(roomIndex);
    room.brickCount = SaturatingAdd(room.brickCount, count);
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
