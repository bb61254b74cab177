#pragma once

#include "Engine/Assets/Assets.h"
#include "Scripts/Config/ApartmentConfig.h"
#include "Scripts/Config/HouseData.h"
#include "Scripts/Config/UpgradeConfig.h"
#include "Scripts/SaveGame/ISaveData.h"
#include "Scripts/SaveGame/SaveData.h"
#include "Scripts/Utilities/SingletonComponent.h"

namespace Ravlo {
class RavloUser;
}

namespace Borvane {

/// Owns the player's record, and ties it to the account. Every change made here is written at the next save.
class GameSave final : public SingletonComponent<GameSave>, public ISaveData {
public:
    static void Describe(TypeBuilder<GameSave>& type);

    void RegisterSaveData() override;
    Record GetData() const override { return {TypeOf<SaveData>(), &saveData}; }
    /// Where there is an account, its game data is the record, and `data` counts only if that cannot be read, or while
    /// the server is behind the file.
    void SetData(const std::string& data) override;
    void CheckData(const std::string& data) const override;
    void OnAllDataLoaded() override { loaded = true; }
    void SaveToServer() override { Upload().Forget(); }
    bool DataChanged() const override { return dataChanged; }
    void SetDataChanged(bool value) override { dataChanged = value; }
    std::shared_ptr<const Lifeline> GetLifeline() const override { return Component::GetLifeline(); }

    bool Loaded() const { return loaded; }
    /// The account that there was when the record was loaded, if any.
    Ref<Ravlo::RavloUser> UserInfo() const { return userInfo; }
    /// Starts afresh.
    void ClearData() { Edit() = {}; }

    // Each change of a balance is posted on the event bus. Coins stop at the limits of an int, and may go below 0.
    int Coin() const { return saveData.coin; }
    void EarnCoin(int coin);
    void SpendCoin(int coin);
    int Diamond() const;
    /// True once the server has taken the diamonds. Hand out the goods only then.
    Task<bool> SpendDiamond(int diamond);
    /// True while a spend waits for the server's answer; screens take one at a time.
    bool DiamondSpendPending() const { return diamondSpendPending; }

    int HighScore() const;
    /// Takes a lower score too.
    void SetHighScore(int value);

    std::int64_t LastPlayedTime() const { return saveData.lastPlayedTime; }
    void UpdateLastLoginTime();
    int DailyLoginCount() const { return saveData.dailyLoginCount; }
    void SetDailyLoginCount(int value) { Edit().dailyLoginCount = value; }
    const std::vector<int>& ClaimedDailyRewards() const { return saveData.claimedDailyRewards; }
    void ClaimDailyReward(int day) { Edit().claimedDailyRewards.push_back(day); }
    int RemainFreeCoinToday() const { return saveData.remainFreeCoinToday; }
    void SetRemainFreeCoinToday(int value) { Edit().remainFreeCoinToday = value; }

    int PlayCount() const { return saveData.playCount; }
    void SetPlayCount(int value) { Edit().playCount = value; }
    int ReviveCount() const { return saveData.reviveCount; }
    void SetReviveCount(int value) { Edit().reviveCount = value; }
    int GachaCount() const { return saveData.gachaCount; }
    void SetGachaCount(int value) { Edit().gachaCount = value; }

    const std::vector<Borvane::HouseData>& HouseData() const { return houseData; }
    int CurrentHouseIndex() const { return saveData.currentHouseIndex; }
    void SetCurrentHouseIndex(int value) { Edit().currentHouseIndex = value; }
    int PassedStackObject() const { return saveData.passedStackObject; }
    void SetPassedStackObject(int value) { Edit().passedStackObject = value; }

    /// A selected skin that its table lacks reads as the first skin, while the record keeps the choice.
    int SelectedSkinId(eSkinCategory category) const;
    int AvatarId() const { return SelectedSkinId(eSkinCategory::Avatar); }
    void SetAvatarId(int value) { Edit().avatarId = value; }
    int BackgroundId() const { return SelectedSkinId(eSkinCategory::Background); }
    void SetBackgroundId(int value) { Edit().backgroundId = value; }
    int StackObjectId() const { return SelectedSkinId(eSkinCategory::StackObject); }
    void SetStackObjectId(int value) { Edit().stackObjectId = value; }
    int PetId() const { return SelectedSkinId(eSkinCategory::Pet); }
    void SetPetId(int value) { Edit().petId = value; }

    bool IsRandomAvatar() const { return saveData.isRandomAvatar; }
    void SetIsRandomAvatar(bool value) { Edit().isRandomAvatar = value; }
    bool IsRandomBackground() const { return saveData.isRandomBackground; }
    void SetIsRandomBackground(bool value) { Edit().isRandomBackground = value; }
    bool IsRandomStackObject() const { return saveData.isRandomStackObject; }
    void SetIsRandomStackObject(bool value) { Edit().isRandomStackObject = value; }
    bool IsRandomPet() const { return saveData.isRandomPet; }
    void SetIsRandomPet(bool value) { Edit().isRandomPet = value; }

    bool IsOwnedSkin(const SkinData& skin) const;
    /// Also selects the skin.
    void UnlockSkin(const SkinData& skin);
    /// Counts one watched ad, and tells whether that is enough. The caller then unlocks the skin.
    bool WatchAdsSkin(const SkinData& skin);
    int GetWatchAdsCount(const SkinData& skin);

    /// A level above the top of its table reads as the top, while the record keeps it.
    int GetPowerLevel(ePowerUpType type);
    void LevelUpPower(ePowerUpType type);

    /// The room of level n is entry n - 1. Entries move when a room is added.
    const std::vector<ApartmentRoomData>& GetUnlockedApartmentRooms() const { return saveData.apartmentRoomDataList; }
    /// Gives a copy of the new entry.
    ApartmentRoomData AddNewApartmentRoom(const ApartmentData& apartment);
    void BuildAppartmentRoom(int roomIndex, int count, bool isCompleted);
    void UpdateApartmentLasTimeReward();
    float ApartmentReward() const { return saveData.apartmentReward; }
    void SetApartmentReward(float value);

    bool SoundOn() const { return saveData.soundOn; }
    void SetSoundOn(bool value) { Edit().soundOn = value; }
    bool MusicOn() const { return saveData.musicOn; }
    void SetMusicOn(bool value) { Edit().musicOn = value; }

private:
    void OnCreate() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override { OnFocus(false); }

    void OnUpdate() override;

    Task<> Upload();
    /// Whether this device's file, rather than the account's game data, is the record.
    bool PrefersFile();
    /// Whether the account has no game data to offer in place of this device's file.
    bool HasNoProgress() const;
    /// Whether the last run left word that the server is behind the file, for this account.
    bool HeedsMark();
    void FollowAccount();
    void OnAccountReloaded();
    /// Kept in the preferences, beside the save file, for the next start.
    void SetServerBehind(bool behind);
    /// The balance as the server has it now, asked for until it answers.
    Task<int> ServerBalance();
    /// Saves, once the caller of a diamond spend has given what it paid for.
    Task<> SaveAfterSpend();

    /// The record, marked as changed.
    SaveData& Edit();
    /// Adds a locked entry if there is none. Null for a skin of no category.
    SkinSaveData* EntryFor(const SkinData& skin);

    Asset<std::vector<Borvane::HouseData>> dataAsset;
    std::vector<Borvane::HouseData> houseData;
    SaveData saveData;
    bool loaded = false;
    bool dataChanged = false;
    bool diamondSpendPending = false;

    Ref<Ravlo::RavloUser> userInfo;
    /// The record holds changes that the server may not have, so its older copy must not replace it.
    bool isServerBehind = false;
    /// Begun with nothing to go by, neither in the file nor with the account.
    bool isFresh = false;
    /// Only the last upload to start may tell that the server has the record.
    int uploads = 0;
    /// Kept until the server has it, since a reload of the account brings back the old one.
    std::optional<int> unsentHighScore;
};

} // namespace Borvane
