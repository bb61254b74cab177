#pragma once

#include "Scripts/SaveGame/ApartmentRoomData.h"
#include "Scripts/SaveGame/SkinSaveData.h"
#include "Scripts/Utilities/TimeUtilities.h"

namespace Borvane {

/// Everything that the game remembers about the player, but for the diamonds and the best score, which are the
/// account's. Save files and the server hold these names in this order.
struct SaveData {
    static constexpr std::string_view CURRENT_SAVE_VERSION = "Version_0";
    /// The skin of each category that everyone owns.
    static constexpr int FirstSkinId = 1;

    static void Describe(TypeBuilder<SaveData>& type);

    std::string currentVersion{CURRENT_SAVE_VERSION};
    std::int64_t lastPlayedTime = Utilities::GetUnixTimestamp();
    int dailyLoginCount = 1;
    std::vector<int> claimedDailyRewards;
    int coin = 0;
    int remainFreeCoinToday = 1;
    int playCount = 0;
    int reviveCount = 0;
    int currentHouseIndex = 0;
    int passedStackObject = 0;
    int gachaCount = 0;

    int avatarId = FirstSkinId;
    std::vector<SkinSaveData> ownedAvatarIdArray{{FirstSkinId, eSkinCategory::Avatar, true}};
    std::vector<SkinSaveData> newOwnedAvatarIdArray;
    int backgroundId = FirstSkinId;
    std::vector<SkinSaveData> ownedBackgroundIdArray{{FirstSkinId, eSkinCategory::Background, true}};
    std::vector<SkinSaveData> newOwnedBackgroundIdArray;
    int stackObjectId = FirstSkinId;
    std::vector<SkinSaveData> ownedStackObjectIdArray{{FirstSkinId, eSkinCategory::StackObject, true}};
    std::vector<SkinSaveData> newOwnedStackObjectIdArray;
    int petId = FirstSkinId;
    std::vector<SkinSaveData> ownedPetIdArray{{FirstSkinId, eSkinCategory::Pet, true}};
    std::vector<SkinSaveData> newOwnedPetIdArray;
    bool isRandomAvatar = false;
    bool isRandomBackground = false;
    bool isRandomStackObject = false;
    bool isRandomPet = false;

    /// The level of each ePowerUpType.
    std::vector<int> powerUpArray{1, 1, 1, 1, 1};
    std::vector<ApartmentRoomData> apartmentRoomDataList;
    /// The coins that the apartment has earned and the player has yet to claim.
    float apartmentReward = 0;
    bool soundOn = true;
    bool musicOn = true;
};

} // namespace Borvane
