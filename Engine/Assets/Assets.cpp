#include "Engine/Assets/Assets.h"

#include "Engine/Core/Future.h"
#include "Engine/Core/Time.h"

#include <fmt/core.h>

#include <future>
#include <set>

namespace Engine {
namespace {

using ReadFiles = std::map<std::filesystem::path, JsonNode>;
/// The assets kept in JSON that are not loaded, by key.
using Unread = std::multimap<std::string, AssetEntry, std::less<>>;

bool IsJson(AssetKind kind) {
    return kind != AssetKind::Sound && kind != AssetKind::Font;
}

/// Every text in the document, and what stands before the first slash in it: a sprite is named by its atlas.
void CollectNames(const JsonNode& node, std::set<std::string, std::less<>>& names) {
    if (node.IsString()) {
        const std::string& text = node.String();
        names.insert(text);
        if (const auto slash = text.find('/'); slash != std::string::npos) names.insert(text.substr(0, slash));
    } else if (node.IsArray()) {
        for (const JsonNode& element : node.Elements()) CollectNames(element, names);
    } else if (node.IsObject()) {
        for (const JsonNode& member : node.Members()) CollectNames(member, names);
    }
}

/// Runs on a thread of its own, and touches nothing but the files and its arguments. A file that cannot be read is
/// left to the load, which reports it.
ReadFiles ReadWithNamed(AssetEntry first, Unread unread) {
    ReadFiles files;
    std::vector<AssetEntry> pending{std::move(first)};
    while (!pending.empty()) {
        const AssetEntry entry = std::move(pending.back());
        pending.pop_back();
        if (files.contains(entry.Path())) continue;
        std::optional<JsonNode> file;
        try {
            file = JsonNode::Parse(entry.ReadBytes(), entry.files.front());
        } catch (const ContentError&) {
            continue;
        }
        std::set<std::string, std::less<>> names;
        CollectNames(*file, names);
        for (const std::string& name : names) {
            const auto [from, to] = unread.equal_range(name);
            for (auto named = from; named != to; ++named) pending.push_back(named->second);
            unread.erase(from, to);
        }
        files.emplace(entry.Path(), *std::move(file));
    }
    return files;
}

} // namespace

Assets::Assets(const std::filesystem::path& contentFolder) {
    Catalog catalog = Catalog::Read(contentFolder);
    version = catalog.version;
    for (AssetEntry& entry : catalog.entries) Add(std::move(entry));
}

void Assets::Release(std::string_view key) {
    std::erase_if(Get().loaded, [key](const auto& asset) { return std::get<std::string>(asset.first) == key; });
}

Task<> Assets::ReadAhead(AssetKind kind, std::string key) {
    Assets& assets = Get();
    if (!IsJson(kind) || !Contains(kind, key) || IsLoaded(kind, key)) {
        co_await NextFrame();
        co_return;
    }

    std::set<std::pair<AssetKind, std::string>> isLoaded;
    for (const auto& [name, asset] : assets.loaded)
        isLoaded.emplace(std::get<AssetKind>(name), std::get<std::string>(name));
    Unread unread;
    for (const auto& [name, entry] : assets.entries)
        if (IsJson(entry.kind) && !isLoaded.contains(name)) unread.emplace(entry.key, entry);

    const std::shared_future<ReadFiles> reading =
        std::async(std::launch::async, ReadWithNamed, Entry(kind, key), std::move(unread)).share();
    std::erase_if(assets.reading, IsDone<std::shared_future<ReadFiles>>);
    assets.reading.push_back(reading);
    // It takes the one frame when the thread is done by then, so that what the game does depends on how fast the
    // thread is only when it is slower than that. A slower read lets more frames pass, and never holds the main thread.
    co_await NextFrame();
    co_await Until([&reading] { return IsDone(reading); });
    Get().TakeOver(reading.get());
}

std::optional<JsonNode> Assets::TakeReadAhead(const std::filesystem::path& file) {
    if (!Exists() || Get().readAhead.empty()) return std::nullopt;
    // Files read for an earlier frame may have changed since.
    if (!Time::Exists() || Time::FrameCount() != Get().readAheadFrame) Get().readAhead.clear();
    auto found = Get().readAhead.extract(file);
    return found ? std::optional(std::move(found.mapped())) : std::nullopt;
}

void Assets::FinishReading() {
    for (const std::shared_future<ReadFiles>& reading : Get().reading) reading.wait();
}

void Assets::TakeOver(ReadFiles files) {
    // What another read took over in this same frame may not have been loaded yet.
    if (readAheadFrame != Time::FrameCount()) readAhead.clear();
    readAheadFrame = Time::FrameCount();
    for (auto& [path, file] : files) readAhead.insert_or_assign(path, std::move(file));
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
