#pragma once

#include "Engine/Core/Callback.h"
#include "Scripts/SaveGame/ISaveData.h"
#include "Scripts/SaveGame/OrderedDictionary.h"
#include "Scripts/Utilities/SingletonComponent.h"

#include <any>

namespace Borvane {

using SaveGameDictionary = OrderedDictionary<Ref<ISaveData>>;
using ObjectDataCallback = Callback<const std::any&>;
using StringDataCallback = Callback<const std::string&>;

/// Keeps the registered objects' records on the device: one file for the mandatory ones and one for the optional, each
/// masked with the device's identifier, and each with its previous version as a backup. Errors are logged, not thrown.
class SaveGameManager final : public SingletonComponent<SaveGameManager> {
public:
    static constexpr std::string_view MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr std::string_view OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

    /// It takes the place of an earlier object of that name.
    void RegisterMandatoryData(std::string name, ISaveData& data) { mMandatory.objects.Set(std::move(name), data); }
    void RegisterOptionalData(std::string name, ISaveData& data) { mOptional.objects.Set(std::move(name), data); }

    /// Hands each file in which a record has changed to the FileWriter, and its records to the server once the write
    /// has ended, unless they have changed again by then. False when the file's last write had failed; this save then
    /// tries again, even without a change. A file from an earlier run is not replaced before Load has looked at it.
    bool Save(bool mandatory, bool optional, bool hasBackup);
    /// Hands each object its record from the file, or else from the backup, or else the empty text.
    void Load(bool mandatory, bool optional, bool notification);

    /// A kill or a full disk at any moment leaves the old content or the new, in the file or in its backup. The write
    /// happens on the FileWriter's thread; false when the file's last write had failed, or the data cannot be masked.
    static bool SaveToFile(std::string_view name, std::string data, bool hasBackup);
    /// The file's content, or the backup's when there is no such file. Content still being written counts.
    static std::optional<std::string> LoadFromFile(std::string_view name, bool flag = false);

    static bool SaveToPreferences(std::string_view name, std::string data);
    static std::optional<std::string> LoadFromPreferences(std::string_view name);

    /// Deletes the file and its backup, once the writes under way have ended.
    static void DeleteSave(std::string_view name);
    /// Deletes both saves, or with `all` everything in the app's data folder, and forgets the registered objects.
    void DeleteAll(bool all);

    /// Masks or unmasks. Throws when the device has no identifier.
    static void SimpleEncrypt(std::string& data);
    static std::string StringToEncryptBase64(std::string text);
    /// The empty text after an error.
    static std::string EncryptBase64ToString(std::string_view text);

private:
    struct Registry {
        bool Save(bool hasBackup);
        void Load();

        std::string_view fileName;
        SaveGameDictionary objects;
        /// Whether the objects know what the file holds, by having read or written it.
        bool isInStep = false;
    };

    std::vector<Registry*> Select(bool mandatory, bool optional);

    Registry mMandatory{MANDATORY_SAVE_NAME};
    Registry mOptional{OPTIONAL_SAVE_NAME};
};

} // namespace Borvane
