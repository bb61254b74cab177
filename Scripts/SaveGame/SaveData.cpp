/*
 * Ties the names in a saved record to the members of SaveData, so that one description serves both
 * reading and writing. GameSave turns the record into JSON for the account's game data and reads
 * it back from there or from the save file. Diamonds and the high score have no entry, since
 * GameSave takes them from the account.
 */
#include "Scripts/SaveGame/SaveData.h"

namespace Borvane {

// A new member needs an entry here too, or its value is lost between runs. Changing a name in
// quotes cuts existing saves off from the member, even if the member itself stays the same.
void SaveData::Describe(TypeBuilder<SaveData>& type) {
    // GameSave::SetData overwrites this with the current version right after reading a record.
    type.Field("currentVersion", &SaveData::currentVersion)
        .Field("lastPlayedTime", &SaveData::lastPlayedTime)
        .Field("dailyLoginCount", &SaveData::dailyLoginCount)
        .Field("claimedDailyRewards", &SaveData::claimedDailyRewards)
        .Field("coin", &SaveData::coin)
        .Field("remainFreeCoinToday", &SaveData::remainFreeCoinToday)
        .Field("playCount", &SaveData::playCount)
        .Field("reviveCount", &SaveData::reviveCount)
        .Field("currentHouseIndex", &SaveData::currentHouseIndex)
        .Field("passedStackObject", &SaveData::passedStackObject)
        .Field("gachaCount", &SaveData::gachaCount)
        .Field("avatarId", &SaveData::avatarId)
        .Field("ownedAvatarIdArray", &SaveData::ownedAvatarIdArray)
        .Field("newOwnedAvatarIdArray", &SaveData::newOwnedAvatarIdArray)
        .Field("backgroundId", &SaveData::backgroundId)
        .Field("ownedBackgroundIdArray", &SaveData::ownedBackgroundIdArray)
        .Field("newOwnedBackgroundIdArray", &SaveData::newOwnedBackgroundIdArray)
        .Field("stackObjectId", &SaveData::stackObjectId)
        .Field("ownedStackObjectIdArray", &SaveData::ownedStackObjectIdArray)
        .Field("newOwnedStackObjectIdArray", &SaveData::newOwnedStackObjectIdArray)
        .Field("petId", &SaveData::petId)
        .Field("ownedPetIdArray", &SaveData::ownedPetIdArray)
        .Field("newOwnedPetIdArray", &SaveData::newOwnedPetIdArray)
        .Field("isRandomAvatar", &SaveData::isRandomAvatar)
        .Field("isRandomBackground", &SaveData::isRandomBackground)
        .Field("isRandomStackObject", &SaveData::isRandomStackObject)
        .Field("isRandomPet", &SaveData::isRandomPet)
        .Field("powerUpArray", &SaveData::powerUpArray)
        .Field("apartmentRoomDataList", &SaveData::apartmentRoomDataList)
        .Field("apartmentReward", &SaveData::apartmentReward)
        .Field("soundOn", &SaveData::soundOn)
        .Field("musicOn", &SaveData::musicOn);
}

} // namespace Borvane
