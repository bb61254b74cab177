/*
 * Checks how saved values are encrypted, survive a restart and are given up when they cannot be
 * read, and how the ciphers and the protected values behave. DataSave keeps its values together in
 * one encrypted entry of Preferences. The tests read or replace that entry directly, and Relaunch
 * makes DataSave load it anew.
 */
#include "Engine/Storage/Preferences.h"
#include "RavloSDK/Modules/AESUtils.h"
#include "RavloSDK/Modules/AntiCheat.h"
#include "RavloSDK/Modules/DataSave.h"
#include "RavloSDK/Namespace.h"
#include "Tests/Support/RuntimeTest.h"

#include <climits>

namespace Ravlo {
namespace {

using namespace testing;
using namespace std::string_literals;

constexpr std::string_view Entry = "_____DataSave";
constexpr std::string_view TestKey = "0123456789abcdef";

class Store : public Testing::RuntimeTest {};

TEST_F(Store, KeepsValuesAcrossRunsAndNeverInClear) {
    EXPECT_FALSE(DataSave::IsFileExists());
    EXPECT_EQ(DataSave::GetInt("Coin", 7), 7);
    DataSave::SetInt("Coin", -5);
    DataSave::SetString("GameData", "{\"cat\":\"Mèo\"}");
    const std::string stored = Preferences::GetString(Entry);
    EXPECT_THAT(stored, Not(HasSubstr("GameData")));
    DataSave::Save();
    // The values are the same, but each encryption takes a new IV, so the stored text differs
    // after every save.
    EXPECT_NE(Preferences::GetString(Entry), stored);

    Relaunch();
    EXPECT_EQ(DataSave::GetInt("Coin"), -5);
    EXPECT_EQ(DataSave::GetString("GameData"), "{\"cat\":\"Mèo\"}");
    // A value that is present but not a number throws; the default is for a missing one.
    EXPECT_ANY_THROW(DataSave::GetInt("GameData"));

    DataSave::DeleteAll();
    EXPECT_FALSE(DataSave::IsFileExists() || Preferences::HasKey(Entry));
}

TEST_F(Store, AnUnreadableEntryGivesAnEmptyStoreAndStays) {
    // Text that is not Base64, text too short to hold an IV, and a well-formed entry under another
    // key than the store's own.
    for (const std::string& entry : {"?"s, "AAAA"s, DataSave::Encrypt(R"({"Coin":"5"})", TestKey)}) {
        Preferences::SetString(Entry, entry);
        Relaunch();
        EXPECT_FALSE(DataSave::IsFileExists());
        EXPECT_EQ(DataSave::GetInt("Coin"), 0);
        // The entry is left as it was found: loading must not overwrite what it could not read.
        EXPECT_EQ(Preferences::GetString(Entry), entry);
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << entry;
    }
}

TEST_F(Store, CiphersAgreeWithTheOpensslCommand) {
    // Both are from `openssl enc -aes-128-cbc`; the first has its IV, "an IV of sixteen", in front.
    EXPECT_EQ(DataSave::Decrypt("YW4gSVYgb2Ygc2l4dGVlblLo+Mt6Az5A2XfvEQn7FCnXxuHC61/lSlymP/wX2F7J", TestKey),
              R"({"Coin":"120","BuyNoAd":"1"})");
    EXPECT_EQ(AESUtils::EncryptAES("hello", "key"), "XicFC1nIif7p+VMTclm/aw==");
}

TEST_F(Store, TheFixedIvCipherCutsItsKeyAndLogsItsFailures) {
    // Only the first 16 characters of a longer key count, and here they equal TestKey.
    EXPECT_EQ(AESUtils::DecryptAES(AESUtils::EncryptAES("hello", "0123456789abcdef and more"), TestKey), "hello");
    EXPECT_THROWS_SAYING(AESUtils::DecryptAES("?", ""), "Key cannot be empty.");
    EXPECT_ANY_THROW(AESUtils::DecryptAES("?", "key"));
    EXPECT_ANY_THROW(AESUtils::DecryptAES("AAAA", "key"));
    // Two errors for three failures: the empty key is refused by an exception alone, before
    // anything is decrypted.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Invalid Base64 string: "), StartsWith("Decryption failed: ")));
}

TEST(ProtectedValues, ReadBackAndNeverLookTheSame) {
    for (const int number : {0, -7, INT_MIN, INT_MAX}) EXPECT_EQ(AntiCheat(number).Value(), number);
    for (const bool flag : {false, true}) EXPECT_EQ(AntiCheat(flag).Value(), flag);
    // The s suffix keeps the zero byte inside the text; a plain literal would end there and not
    // test it.
    for (const std::string& text : {""s, "Không\0đủ"s}) EXPECT_EQ(AntiCheat(text).Value(), text);
    EXPECT_EQ(AntiCheat(0.1).Value(), 0.1);
    EXPECT_EQ(AntiCheat<int>().Value(), 0);

    EXPECT_NE(AntiCheat<int>::Encrypt(5), AntiCheat<int>::Encrypt(5));
    // A bool is encrypted as the text "True", with the same cipher as a string, so one type can
    // read the other's output.
    EXPECT_EQ(AntiCheat<std::string>::Decrypt(AntiCheat<bool>::Encrypt(true)), "True");
}

} // namespace
} // namespace Ravlo
