#pragma once

#include "Engine/Core/JsonNode.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

enum class AssetKind { Scene, Template, Data, Animation, Atlas, Sound, Font };

/// Where an asset's files are.
struct AssetEntry {
    AssetKind kind;
    std::string key;
    std::filesystem::path folder;
    /// Relative to the folder, and never outside it. The first is the asset's main file.
    std::vector<std::string> files;

    std::filesystem::path Path() const { return folder / files.front(); }
    /// One of the further files, by its name beside the main file. Throws for a file that the entry does not list.
    std::filesystem::path Companion(std::string_view name) const;

    std::string ReadBytes() const;
    JsonNode ReadJson() const;
};

/// The list of the assets in a folder of content.
struct Catalog {
    std::string version;
    std::vector<AssetEntry> entries;

    /// Reads the folder's catalog.json.
    static Catalog Read(const std::filesystem::path& folder);
};

} // namespace Engine
