/*
 * Turns a content folder's catalog.json into entries, and lets each entry find and read its own
 * files. Paths are checked once, while the catalog is read, so the entries can join them to the
 * folder without looking again. A system error while reading becomes a ContentError, and JSON that
 * was read ahead is used before the disk is touched.
 */
#include "Engine/Assets/Catalog.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Codec.h"
#include "Engine/Storage/Files.h"

#include <fmt/core.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Normalising comes first because only the leading part is tested: "a/../b.png" passes as "b.png",
// while "a/../../b.png" becomes "../b.png" and fails.
std::string ReadInnerPath(const JsonNode& node) {
    const fs::path path = fs::path(node.String()).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..")
        node.Fail("expected a path inside the content folder");
    return path.string();
}

std::string ReadContentFile(const fs::path& path) {
    try {
        return Files::Read(path);
    } catch (const std::system_error& error) {
        throw ContentError(error.what());
    }
}

} // namespace

fs::path AssetEntry::Companion(std::string_view name) const {
    // The name is joined to the main file's folder: "shop.png" beside "ui/shop.json" is looked up
    // as "ui/shop.png".
    const std::string wanted = (fs::path(files.front()).parent_path() / name).string();
    if (std::ranges::find(files, wanted) == files.end())
        throw ContentError(fmt::format("{}: \"{}\" is not one of this asset's files", files.front(), name));
    return folder / wanted;
}

std::string AssetEntry::ReadBytes() const {
    return ReadContentFile(Path());
}

JsonNode AssetEntry::ReadJson() const {
    if (auto readAhead = Assets::TakeReadAhead(Path())) return *std::move(readAhead);
    return JsonNode::Parse(ReadBytes(), files.front());
}

Catalog Catalog::Read(const fs::path& folder) {
    const fs::path file = folder / "catalog.json";
    const JsonNode root = JsonNode::Parse(ReadContentFile(file), file.string());

    // The version names the folder that its downloads go to.
    Catalog catalog{.version = ReadInnerPath(root["version"])};
    for (const JsonNode& node : root["assets"].Elements()) {
        AssetEntry entry{ReadAs<AssetKind>(node["kind"]), node["key"].String(), folder};
        for (const JsonNode& path : node["files"].Elements()) entry.files.push_back(ReadInnerPath(path));
        // Path and Companion take files.front(), which is undefined for an empty list.
        if (entry.files.empty()) node["files"].Fail("expected at least one file");
        catalog.entries.push_back(std::move(entry));
    }
    return catalog;
}

} // namespace Engine
