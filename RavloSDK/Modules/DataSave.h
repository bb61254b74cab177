#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Ravlo {

/// The SDK's local store: a handful of texts by key, kept encrypted in one entry of the preferences. Every change
/// rewrites that entry. One that cannot be read is logged, and gives an empty store.
class DataSave {
public:
    /// Keys and values, in the order in which the keys were first set.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    static Entries& datas();
    static bool IsFileExists() { return !datas().empty(); }

    /// Throws when the value is no integer.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);

    static std::optional<std::string> Find(std::string_view key);
    static std::string GetString(std::string_view key, std::string defaultValue = {});
    static void SetString(std::string_view key, std::string value);

    static void Save();
    static void DeleteAll();

    /// Base64 of a fresh IV and the AES-128-CBC cipher text. The key is 16 bytes long.
    static std::string Encrypt(std::string_view plainText, std::string_view key);
    static std::string Decrypt(std::string_view encryptedText, std::string_view key);
};

} // namespace Ravlo
