/*
 * Checks the save file from outside: its exact bytes, the backup, damage, failed writes and the
 * choice between the account's record and the file. Tests put files in place with Write, load and
 * save through the SaveTest helpers, and look at the result with Read. Relaunch starts the game
 * anew over the same data folder, so what loads afterwards comes from disk or from the account.
 * LogIn has to come before LoadSave where the account's record is to count.
 */
#include "Engine/Storage/FileWriter.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/SaveGame/SaveLoadManager.h"
#include "Tests/Scripts/SaveTest.h"

namespace Borvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

// The backup has the same name behind an underscore. Main is declared first because Backup is
// built from it.
const std::string Main = "mwovjtpamcjaytifnhyqlbprths", Backup = "_" + Main;

/// Reads and writes the files by its own means, with the test device's advertising id.
class SaveFile : public SaveTest {
protected:
    // XOR with a repeating key is its own inverse, so this both masks and unmasks. The remainder
    // by 5 stays within the letters of the key and leaves out the literal's terminating zero.
    static std::string Mask(std::string bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= "ads-1"[i % 5];
        return bytes;
    }

    // The record is JSON inside a JSON string, so its quotes must come in already escaped.
    // HoldingCoins(9) gives {"_keys":["Borvane_GameSave"],"_values":["{\"coin\":9}"]} before
    // masking.
    static std::string Holding(std::string_view escapedRecord) {
        return fmt::format(R"({{"_keys":["Borvane_GameSave"],"_values":["{}"]}})", escapedRecord);
    }
    static std::string HoldingCoins(int coins) { return Holding(fmt::format(R"({{\"coin\":{}}})", coins)); }

    std::string Read(const std::string& name) const { return Mask(Files::Read(dataFolder / name)); }
    void Write(const std::string& name, std::string text) const { dataFolder.Write(name, Mask(std::move(text))); }
};

TEST_F(SaveFile, IsTheMaskedDictionaryByteForByte) {
    GameSave& save = LoadSave();
    save.EarnCoin(120);
    save.ClaimDailyReward(1);
    save.AddNewApartmentRoom({.id = 4, .level = 1});
    save.SetApartmentReward(2.5f);
    save.SetMusicOn(false);
    ASSERT_TRUE(Save());

    // Compared as a whole, so a renamed key, a new order of fields or another default fails here.
    // Fields that the test did not set show their defaults, such as the five power-up levels of 1.
    EXPECT_EQ(Read(Main),
              R"({"_keys":["Borvane_GameSave"],"_values":["{\"currentVersion\":\"Version_0\",)"
              R"(\"lastPlayedTime\":1894708800000,\"dailyLoginCount\":1,\"claimedDailyRewards\":[1],\"coin\":120,)"
              R"(\"remainFreeCoinToday\":1,\"playCount\":0,\"reviveCount\":0,\"currentHouseIndex\":0,)"
              R"(\"passedStackObject\":0,\"gachaCount\":0,\"avatarId\":1,)"
              R"(\"ownedAvatarIdArray\":[{\"id\":1,\"category\":1,\"isUnlocked\":true,\"watchAdsCount\":0}],)"
              R"(\"newOwnedAvatarIdArray\":[],\"backgroundId\":1,)"
              R"(\"ownedBackgroundIdArray\":[{\"id\":1,\"category\":2,\"isUnlocked\":true,\"watchAdsCount\":0}],)"
              R"(\"newOwnedBackgroundIdArray\":[],\"stackObjectId\":1,)"
              R"(\"ownedStackObjectIdArray\":[{\"id\":1,\"category\":4,\"isUnlocked\":true,\"watchAdsCount\":0}],)"
              R"(\"newOwnedStackObjectIdArray\":[],\"petId\":1,)"
              R"(\"ownedPetIdArray\":[{\"id\":1,\"category\":3,\"isUnlocked\":true,\"watchAdsCount\":0}],)"
              R"(\"newOwnedPetIdArray\":[],\"isRandomAvatar\":false,\"isRandomBackground\":false,)"
              R"(\"isRandomStackObject\":false,\"isRandomPet\":false,\"powerUpArray\":[1,1,1,1,1],)"
              R"(\"apartmentRoomDataList\":[{\"isCompleted\":true,\"level\":1,\"apartmentDataId\":4,\"brickCount\":0,)"
              R"(\"lastRewardTime\":1894708800000,\"storeIdList\":[]}],\"apartmentReward\":2.5,)"
              R"(\"soundOn\":true,\"musicOn\":false}"]})");
    // The first save has no earlier file to set aside, hence no backup.
    EXPECT_FALSE(fs::exists(dataFolder / Backup) || fs::exists(dataFolder / SaveGameManager::OPTIONAL_SAVE_NAME));
}

TEST_F(SaveFile, OneFromAnotherVersionLoadsWithDefaultsForWhatItLacks) {
    // The record is second among the keys and a third key has no value, so it must be found by its
    // key. The unknown "hats" is passed over, and the avatar without a category still counts as an
    // avatar.
    Write(Main, R"({"_keys": ["Other", "Borvane_GameSave", "Valueless"], "_values": ["?",
        "{\"currentVersion\":\"Version_9\",\"coin\":77,\"hats\":[3],\"ownedAvatarIdArray\":[{\"id\":5,\"isUnlocked\":true}]}"]})");
    const GameSave& save = LoadSave();

    EXPECT_TRUE(save.Loaded());
    EXPECT_EQ(save.Coin(), 77);
    EXPECT_TRUE(save.IsOwnedSkin({.id = 5, .category = eSkinCategory::Avatar}));
    // The record has no sound setting, so the default applies.
    EXPECT_TRUE(save.SoundOn());
    Save();
    EXPECT_THAT(Read(Main), HasSubstr("Version_0"));
}

TEST_F(SaveFile, OnlyAChangeIsWrittenAndTheOldFileBecomesTheBackup) {
    LogIn();
    LoadSave().EarnCoin(1);
    Save();
    const std::string first = Read(Main);
    TakeRequests();

    // Nothing has changed since the last save: it still reports success, but neither moves the
    // file nor uploads.
    EXPECT_TRUE(Save());
    EXPECT_FALSE(fs::exists(dataFolder / Backup));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    GameSave::I().EarnCoin(1);
    Save();
    EXPECT_EQ(Read(Backup), first);

    fs::remove(dataFolder / Main);
    Relaunch();
    // The backup is one save behind, so it holds 1 coin and not 2. There is no login after the
    // relaunch, so the account does not supply the record.
    EXPECT_EQ(LoadSave().Coin(), 1);
}

TEST_F(SaveFile, DamagedFileGivesWayToTheBackupAndNeverReplacesIt) {
    const std::string sound = HoldingCoins(9);
    // From an empty file to a coin count beyond the range of an integer. Mask(sound) ends up as
    // plain text on disk, because Write masks it a second time; the last four are sound
    // dictionaries around a bad record.
    for (const std::string& damaged :
         {std::string(), sound.substr(0, sound.size() / 2), Mask(sound), std::string("{}"), std::string("null"),
          Holding(""), Holding(R"({\"coin\":)"), Holding(R"({\"coin\":\"many\"})"), Holding(R"({\"coin\":1e99})")}) {
        SCOPED_TRACE(damaged);
        Relaunch();
        Write(Main, damaged);
        Write(Backup, HoldingCoins(5));

        EXPECT_EQ(LoadSave().Coin(), 5);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Main)));
        EXPECT_TRUE(Save());
        // A save normally turns the old file into the backup. Doing that with a damaged file would
        // destroy the one good copy, so the damaged bytes go to a name of their own.
        EXPECT_EQ(Read(Backup), HoldingCoins(5));
        EXPECT_EQ(Read(Main + ".unreadable"), damaged);
    }
}

TEST_F(SaveFile, DamageThatLoadingDidNotMeetSparesTheBackupToo) {
    LogIn();
    LoadSave();
    // The file goes bad after the load, so the save has to examine what it is about to set aside
    // and cannot rely on what loading found.
    Write(Main, Holding("rubbish"));
    Write(Backup, HoldingCoins(5));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Read(Backup), HoldingCoins(5));
}

TEST_F(SaveFile, WithNothingReadableTheGameStartsAfresh) {
    // A directory under the file's name cannot be read as a file, and must not block the later
    // save either.
    fs::create_directory(dataFolder / Main);
    Write(Backup, "rubbish");
    EXPECT_TRUE(LoadSave().Loaded());
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    GameSave::I().EarnCoin(3);
    EXPECT_TRUE(Save());
    Relaunch();
    EXPECT_EQ(LoadSave().Coin(), 3);
}

TEST_F(SaveFile, AccountsCopyWinsUnlessItIsEmptyOrCannotBeRead) {
    struct Case {
        std::string gameData, file;
        int coins, errors;
    };
    // In order: the account wins over the file; an empty account record yields silently; an
    // unreadable one yields with one error; and with the file's record bad as well, the backup's 3
    // coins load after two errors.
    for (const Case& test : {Case{R"({"coin":1})", HoldingCoins(2), 1, 0}, Case{"", HoldingCoins(2), 2, 0},
                             Case{"{rubbish", HoldingCoins(2), 2, 1}, Case{"[]", Holding("rubbish"), 3, 2}}) {
        SCOPED_TRACE(test.gameData);
        Relaunch();
        Write(Main, test.file);
        Write(Backup, HoldingCoins(3));
        LogIn().SetGameData(test.gameData);

        EXPECT_EQ(LoadSave().Coin(), test.coins);
        EXPECT_THAT(TakeErrors(), SizeIs(test.errors));
    }
}

TEST_F(SaveFile, FailedWriteKeepsTheOldFileReachesTheServerAndIsRetried) {
    Write(Main, HoldingCoins(5));
    LogIn();
    LoadSave().EarnCoin(40);
    TakeRequests();

    // Writes to /dev/full fail for lack of space on Linux. The link takes the place of the
    // temporary file that is written before the real one is replaced.
    fs::create_symlink("/dev/full", dataFolder / (Main + ".new"));
    // Still true, because the helper takes the result before it waits for the file, and the write
    // fails only afterwards.
    EXPECT_TRUE(Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
    EXPECT_EQ(Read(Main), HoldingCoins(5));
    EXPECT_THAT(TakeRequests(), ElementsAre("PUT /api/v1/user"));

    // The next save tells of the failure, and writes again although nothing has changed.
    EXPECT_FALSE(Save());
    EXPECT_THAT(Read(Main), HasSubstr(R"(\"coin\":45,)"));
    EXPECT_TRUE(Save());
}

TEST_F(SaveFile, QuitBeforeTheLoadLeavesTheFileAlone) {
    Write(Main, HoldingCoins(5));
    GameSave::I().SetSoundOn(false);
    Save();
    // Registered but not loaded: saving now would put defaults over the 5 coins, so it is refused.
    GameSave::I().RegisterSaveData();
    EXPECT_FALSE(Save());
    EXPECT_EQ(Read(Main), HoldingCoins(5));
}

TEST_F(SaveFile, IdentifierThatMasksItIsOnDiskFirstAndOutlastsANewAdvertisingId) {
    LoadSave().EarnCoin(8);
    SaveGameManager::I().Save(true, true, true);
    FileWriter::Finish();
    EXPECT_THAT(Files::Read(dataFolder / "preferences.json"), HasSubstr(R"("didu":"ads-1")"));

    // The advertising id is gone, yet the file still opens, because the mask uses the identifier
    // kept in the preferences.
    dataFolder.Write("device.json", R"({"deviceId": "device-1", "advertisingId": null})");
    Relaunch();
    EXPECT_EQ(LoadSave().Coin(), 8);

    // With the stored identifier deleted as well, the device id takes over.
    Preferences::DeleteAll();
    Relaunch();
    EXPECT_EQ(Utilities::GetUDID(), "device-1");
}

TEST_F(SaveFile, OtherStoresGiveBackWhatWasPutIn) {
    for (const char* text : {"one", "two"}) {
        SaveGameManager::SaveToFile("notes", text, true);
        // The first text must be on disk before the second is saved, or there would be no "one" to
        // become the backup.
        FileWriter::Finish();
    }
    EXPECT_EQ(SaveGameManager::LoadFromFile("notes"), "two");
    fs::remove(dataFolder / "notes");
    EXPECT_EQ(SaveGameManager::LoadFromFile("notes"), "one");
    SaveGameManager::DeleteSave("notes");
    EXPECT_FALSE(SaveGameManager::LoadFromFile("notes") || SaveGameManager::LoadFromPreferences("notes"));

    SaveGameManager::SaveToPreferences("notes", "ads");
    // The mask begins with the same three letters, so "ads" turns into three zero bytes, which are
    // "AAAA" in Base64.
    EXPECT_EQ(Preferences::GetString("notes"), "AAAA");
    EXPECT_EQ(SaveGameManager::LoadFromPreferences("notes"), "ads");
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString("?"), "");
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    EXPECT_FALSE(SaveLoadManager::Load<std::int64_t>("watched"));
    EXPECT_EQ(Logged("No save file found."), 1);
    SaveLoadManager::Save(std::int64_t{1894708800}, "watched");
    EXPECT_EQ(SaveLoadManager::Load<std::int64_t>("watched"), 1894708800);
}

TEST_F(SaveFile, DeletingForgetsTheObjectsAndTakesOtherFilesOnlyWhenAskedTo) {
    LoadSave();
    Save();
    dataFolder.Write("folder/other", "x");
    SaveGameManager::I().DeleteAll(false);
    // The save object is no longer registered, so this change must not bring the file back.
    GameSave::I().EarnCoin(1);
    Save();
    EXPECT_FALSE(fs::exists(dataFolder / Main));
    EXPECT_TRUE(fs::exists(dataFolder / "folder/other"));

    SaveGameManager::I().DeleteAll(true);
    EXPECT_TRUE(fs::is_empty(dataFolder.Path()));
}

} // namespace
} // namespace Borvane
