#pragma once

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Current.h"
#include "Engine/Tasks/Task.h"

#include <cstdint>

namespace Engine {

class Assets;

/// Brings newer content from a source folder, which has a catalogue of its own, into the app's data. An asset changes
/// over only once all its files are there. Each operation fails by throwing.
class AssetUpdates : public Current<AssetUpdates> {
public:
    /// With an empty `source` there is never an update.
    AssetUpdates(Assets& assets, std::filesystem::path source, std::filesystem::path downloads);

    /// Gives every key of the installed catalogue.
    static Task<std::vector<std::string>> Initialize();
    /// Whether the source has another catalogue than the one in use.
    static Task<bool> CheckForUpdate();
    /// Takes over the source's catalogue, and gives its keys.
    static Task<std::vector<std::string>> UpdateCatalog();
    /// The bytes that the key still lacks.
    static Task<std::uintmax_t> DownloadSize(std::string key);
    static Task<> Download(std::string key);

private:
    std::vector<std::string> MissingFiles(const AssetEntry& entry) const;
    void AdoptCompleteEntries();

    Assets& assets;
    std::filesystem::path source;
    std::filesystem::path downloads;
    /// The version in use, with its entries that are still in the source.
    Catalog pending;
};

} // namespace Engine
