#include "Engine/Assets/Assets.h"

#include <fmt/core.h>

namespace Engine {

Assets::Assets(const std::filesystem::path& contentFolder) {
    Catalog catalog = Catalog::Read(contentFolder);
    version = catalog.version;
    for (AssetEntry& entry : catalog.entries) Add(std::move(entry));
}

void Assets::Release(std::string_view key) {
    std::erase_if(Get().loaded, [key](const auto& asset) { return std::get<std::string>(asset.first) == key; });
}

bool Assets::Contains(AssetKind kind, std::string_view key) {
    return Get().entries.contains({kind, std::string(key)});
}

bool Assets::IsLoaded(AssetKind kind, std::string_view key) {
    return std::ranges::any_of(Get().loaded, [&](const auto& asset) {
        return std::get<AssetKind>(asset.first) == kind && std::get<std::string>(asset.first) == key;
    });
}

const AssetEntry& Assets::Entry(AssetKind kind, std::string_view key) {
    const auto found = Get().entries.find({kind, std::string(key)});
    if (found == Get().entries.end()) throw ContentError(fmt::format("There is no {} \"{}\"", EnumName(kind), key));
    return found->second;
}

std::vector<AssetEntry> Assets::Entries() {
    std::vector<AssetEntry> all;
    for (const auto& [name, entry] : Get().entries) all.push_back(entry);
    return all;
}

void Assets::Add(AssetEntry entry) {
    auto name = std::pair(entry.kind, entry.key);
    entries.insert_or_assign(std::move(name), std::move(entry));
}

std::shared_ptr<void> Assets::LoadOnce(std::type_index type, AssetKind kind, std::string_view key, Reader read) {
    const AssetEntry& entry = Entry(kind, key);
    const auto [slot, isNew] = loaded.try_emplace({std::string(key), kind, type});
    if (!isNew && !slot->second) throw ContentError(fmt::format("{} refers back to itself", entry.files.front()));
    if (!isNew) return slot->second;

    try {
        return slot->second = read(entry);
    } catch (...) {
        loaded.erase(slot);
        throw;
    }
}

std::vector<std::string> Assets::KeysAt(AssetKind kind, std::string_view name) const {
    std::vector<std::string> keys;
    for (const auto& [id, entry] : entries)
        if (entry.kind == kind && (entry.key == name || entry.Path().parent_path().filename() == name))
            keys.push_back(entry.key);
    return keys;
}

} // namespace Engine
