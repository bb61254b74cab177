#include "Scripts/SaveGame/SaveGameManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Crypto/Base64.h"
#include "Engine/Storage/FileWriter.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Utilities/DeviceUtilities.h"

#include <functional>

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

/// Also a file that is still being written.
bool Exists(const fs::path& file) {
    return FileWriter::Exists(file);
}

std::string ReadMasked(const fs::path& file) {
    std::string data = FileWriter::Read(file);
    SaveGameManager::SimpleEncrypt(data);
    return data;
}

/// Hands the file to the writer, which calls `written` once the write has ended. The old file moves to `previous`,
/// unless that is empty. False when the data cannot be masked.
bool WriteMasked(const fs::path& file, std::string data, const fs::path& previous, std::function<void()> written = {}) {
    try {
        SaveGameManager::SimpleEncrypt(data);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
    FileWriter::Replace(file, std::move(data), previous, std::move(written));
    return true;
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
    const fs::path file = MainFile(fileName);
    // A write that failed is tried again, as long as the objects know what the file holds.
    const bool retry = isInStep && FileWriter::Failed(file);
    if (!retry && std::ranges::none_of(objects._values, &ISaveData::DataChanged)) return true;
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

    // The server gets the record once the write has ended. A record that has changed since goes with the save that
    // writes the change, so that the server holds no record that the device has not had, unless the write failed.
    auto toServer = [saved = objects._values] {
        if (std::ranges::any_of(saved, [](const Ref<ISaveData>& object) { return object && object->DataChanged(); }))
            return;
        for (const Ref<ISaveData>& object : saved)
            if (object) object->SaveToServer();
    };
    // A damaged file must not take the place of the backup, which may be the last good copy.
    fs::path previous = hasBackup ? BackupFile(fileName) : fs::path();
    if (IsDamaged(file, objects)) previous = DamagedFile(fileName);
    const bool handedOver = WriteMasked(file, ToJson(records), previous, std::move(toServer));
    isInStep |= handedOver;
    for (const Ref<ISaveData>& object : objects._values) object->SetDataChanged(!handedOver);
    if (!handedOver)
        for (const Ref<ISaveData>& object : objects._values) object->SaveToServer();
    return handedOver && !retry;
}

void SaveGameManager::Registry::Load() {
    if (objects._keys.empty()) return;
    const LoadGameDictionary records = ReadNewestSound(fileName, objects);
    for (const std::string& name : objects._keys) objects.Get(name)->SetData(records.Get(name));
    isInStep = true;
}

bool SaveGameManager::SaveToFile(std::string_view name, std::string data, bool hasBackup) {
    const bool failedBefore = FileWriter::Failed(MainFile(name));
    return WriteMasked(MainFile(name), std::move(data), hasBackup ? BackupFile(name) : fs::path()) && !failedBefore;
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
    // A write under way would bring the file back.
    FileWriter::Finish();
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
