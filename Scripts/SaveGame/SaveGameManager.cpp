#include "Scripts/SaveGame/SaveGameManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Crypto/Base64.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Utilities/DeviceUtilities.h"

namespace Borvane {
namespace {

namespace fs = std::filesystem;

/// The content of a save file: the JSON of each record, by its name.
struct LoadGameDictionary : OrderedDictionary<std::string> {
    static void Describe(TypeBuilder<LoadGameDictionary>& type) {
        type.Field("_keys", &LoadGameDictionary::_keys).Field("_values", &LoadGameDictionary::_values);
    }
};

fs::path MainFile(std::string_view name) {
    return fmt::format("{}{}", Utilities::GetSavePath(), name);
}

fs::path BackupFile(std::string_view name) {
    return MainFile(fmt::format("_{}", name));
}

/// Where a file that cannot be read is set aside, since someone may yet be able to make it out.
fs::path DamagedFile(std::string_view name) {
    return MainFile(name) += ".unreadable";
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::status(file, error).type() != fs::file_type::not_found;
}

std::string ReadMasked(const fs::path& file) {
    std::string data = Files::Read(file);
    SaveGameManager::SimpleEncrypt(data);
    return data;
}

/// The old file moves to `previous`, unless that is empty.
bool WriteMasked(const fs::path& file, std::string data, const fs::path& previous) {
    try {
        SaveGameManager::SimpleEncrypt(data);
        Files::Replace(file, data, previous);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

/// Throws unless the file holds a record for some of the objects, and each of those can read its own.
LoadGameDictionary ReadRecords(const fs::path& file, const SaveGameDictionary& objects) {
    auto records = FromJson<LoadGameDictionary>(ReadMasked(file));
    bool hasAny = false;
    for (const std::string& name : objects._keys) {
        const std::string record = records.Get(name);
        if (record.empty()) continue;
        objects.Get(name)->CheckData(record);
        hasAny = true;
    }
    if (!hasAny) throw ContentError("It holds no known record");
    return records;
}

bool IsDamaged(const fs::path& file, const SaveGameDictionary& objects) {
    try {
        ReadRecords(file, objects);
        return false;
    } catch (const std::exception&) {
        return Exists(file);
    }
}

LoadGameDictionary ReadNewestSound(std::string_view name, const SaveGameDictionary& objects) {
    for (const fs::path& file : {MainFile(name), BackupFile(name)}) {
        try {
            if (Exists(file)) return ReadRecords(file, objects);
        } catch (const std::exception& error) {
            Log::Error("The save file {} cannot be read: {}", file.string(), error.what());
        }
    }
    return {};
}

} // namespace

bool SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    bool result = true;
    for (Registry* registry : Select(mandatory, optional)) result &= registry->Save(hasBackup);
    return result;
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
    const auto registries = Select(mandatory, optional);
    for (Registry* registry : registries) registry->Load();
    if (!notification) return;
    for (const Registry* registry : registries)
        for (const Ref<ISaveData>& object : registry->objects._values) object->OnAllDataLoaded();
}

std::vector<SaveGameManager::Registry*> SaveGameManager::Select(bool mandatory, bool optional) {
    std::vector<Registry*> selected;
    if (mandatory) selected.push_back(&mMandatory);
    if (optional) selected.push_back(&mOptional);
    return selected;
}

bool SaveGameManager::Registry::Save(bool hasBackup) {
    if (std::ranges::none_of(objects._values, &ISaveData::DataChanged)) return true;
    const fs::path file = MainFile(fileName);
    if (!isInStep && (Exists(file) || Exists(BackupFile(fileName)))) {
        Log::Warning("The save file {} is left as it is, since it has not been loaded yet", file.string());
        return false;
    }

    LoadGameDictionary records;
    for (const std::string& name : objects._keys) {
        const ISaveData::Record record = objects.Get(name)->GetData();
        JsonWriter writer;
        record.type.write(record.address, writer);
        records.Set(name, writer.Text());
    }

    // A damaged file must not take the place of the backup, which may be the last good copy.
    const bool written = IsDamaged(file, objects) ? WriteMasked(file, ToJson(records), DamagedFile(fileName))
                                                  : SaveToFile(fileName, ToJson(records), hasBackup);
    isInStep |= written;
    for (const Ref<ISaveData>& object : objects._values) object->SetDataChanged(!written);
    for (const Ref<ISaveData>& object : objects._values) object->SaveToServer();
    return written;
}

void SaveGameManager::Registry::Load() {
    if (objects._keys.empty()) return;
    const LoadGameDictionary records = ReadNewestSound(fileName, objects);
    for (const std::string& name : objects._keys) objects.Get(name)->SetData(records.Get(name));
    isInStep = true;
}

bool SaveGameManager::SaveToFile(std::string_view name, std::string data, bool hasBackup) {
    return WriteMasked(MainFile(name), std::move(data), hasBackup ? BackupFile(name) : fs::path());
}

std::optional<std::string> SaveGameManager::LoadFromFile(std::string_view name, bool /*flag*/) {
    const fs::path file = Exists(MainFile(name)) ? MainFile(name) : BackupFile(name);
    std::optional<std::string> data;
    if (Exists(file)) Guarded([&] { data = ReadMasked(file); });
    return data;
}

bool SaveGameManager::SaveToPreferences(std::string_view name, std::string data) {
    Preferences::SetString(name, StringToEncryptBase64(std::move(data)));
    return true;
}

std::optional<std::string> SaveGameManager::LoadFromPreferences(std::string_view name) {
    std::string data = EncryptBase64ToString(Preferences::GetString(name));
    return data.empty() ? std::nullopt : std::optional(std::move(data));
}

void SaveGameManager::DeleteSave(std::string_view name) {
    for (const fs::path& file : {MainFile(name), BackupFile(name), DamagedFile(name)})
        Guarded([&] { fs::remove(file); });
}

void SaveGameManager::DeleteAll(bool all) {
    for (Registry* registry : Select(true, true)) {
        DeleteSave(registry->fileName);
        registry->objects = {};
    }
    if (!all) return;
    Guarded([] {
        for (const fs::path& entry : fs::directory_iterator(Utilities::GetSavePath())) fs::remove_all(entry);
    });
}

void SaveGameManager::SimpleEncrypt(std::string& data) {
    const std::string& key = Utilities::GetUDID();
    if (key.empty()) throw std::runtime_error("The device has no identifier to mask the save with");
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % key.size()];
}

std::string SaveGameManager::StringToEncryptBase64(std::string text) {
    SimpleEncrypt(text);
    return Base64::Encode(text);
}

std::string SaveGameManager::EncryptBase64ToString(std::string_view text) {
    try {
        std::string data = Base64::Decode(text);
        SimpleEncrypt(data);
        return data;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

} // namespace Borvane
