#include "RavloSDK/Modules/DataSave.h"

#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ParseNumber.h"
#include "Engine/Core/Statics.h"
#include "Engine/Crypto/Base64.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Storage/Preferences.h"
#include "RavloSDK/Modules/BuildKeys.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {
namespace {

constexpr std::string_view PreferenceKey = "_____DataSave";

DataSave::Entries Load() {
    if (!Preferences::HasKey(PreferenceKey)) return {};
    try {
        const std::string json = DataSave::Decrypt(Preferences::GetString(PreferenceKey), BuildKeys::StoreKey);
        DataSave::Entries entries;
        for (const JsonNode& member : JsonNode::Parse(json, "The local store").Members())
            if (!member.IsNull()) entries.emplace_back(member.Key(), member.String());
        return entries;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

struct State {
    DataSave::Entries entries = Load();
};

std::string* Locate(std::string_view wanted) {
    for (auto& [key, value] : DataSave::datas())
        if (key == wanted) return &value;
    return nullptr;
}

} // namespace

DataSave::Entries& DataSave::datas() {
    return Static<State>().entries;
}

int DataSave::GetInt(std::string_view key, int defaultValue) {
    const std::string* value = Locate(key);
    return value ? ParseNumber<int>(*value) : defaultValue;
}

void DataSave::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

std::optional<std::string> DataSave::Find(std::string_view key) {
    const std::string* value = Locate(key);
    return value ? std::optional(*value) : std::nullopt;
}

std::string DataSave::GetString(std::string_view key, std::string defaultValue) {
    return Find(key).value_or(std::move(defaultValue));
}

void DataSave::SetString(std::string_view key, std::string value) {
    if (std::string* existing = Locate(key))
        *existing = std::move(value);
    else
        datas().emplace_back(key, std::move(value));
    Save();
}

void DataSave::Save() {
    JsonObject json;
    for (const auto& [key, value] : datas()) json.Add(key, value);
    Preferences::SetString(PreferenceKey, Encrypt(json.Text(), BuildKeys::StoreKey));
}

void DataSave::DeleteAll() {
    Preferences::DeleteKey(PreferenceKey);
    datas().clear();
}

std::string DataSave::Encrypt(std::string_view plainText, std::string_view key) {
    const std::string iv = RandomBytes(Aes::BlockSize);
    return Base64::Encode(iv + Aes::Encrypt(plainText, key, iv));
}

std::string DataSave::Decrypt(std::string_view encryptedText, std::string_view key) {
    const std::string bytes = Base64::Decode(encryptedText);
    if (bytes.size() < Aes::BlockSize) throw CryptoError("The encrypted text is too short to hold an IV");
    return Aes::Decrypt(bytes.substr(Aes::BlockSize), key, bytes.substr(0, Aes::BlockSize));
}

} // namespace Ravlo
