/*
 * Collects the published files in memory and then brings a folder into line with them. Add and
 * Attach lock the shared maps; Publish and Listing do not, so they must wait until all additions
 * are done. Both maps are sorted, which makes the listing independent of the order in which
 * threads added their files.
 */
#include "Tools/Content/Catalog.h"

#include "Tools/Content/Digest.h"

#include <nlohmann/json.hpp>

namespace Content {
namespace {

namespace fs = std::filesystem;

void WriteIfChanged(const Path& file, const std::string& bytes) {
    if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
}

} // namespace

void Catalog::Add(const std::string& kind, const std::string& key, const Path& file, std::string bytes) {
    const std::scoped_lock lock(mutex);
    assets[{kind, key}].mainFile = file;
    contents[file] = std::move(bytes);
}

void Catalog::Attach(const std::string& kind, const std::string& key, const Path& file, std::string bytes) {
    const std::scoped_lock lock(mutex);
    assets[{kind, key}].furtherFiles.insert(file);
    contents[file] = std::move(bytes);
}

void Catalog::Publish(const Path& folder) const {
    // Only a folder that holds a catalog is known to be ours to tidy.
    const Path listing = folder / "catalog.json";
    if (fs::exists(listing))
        for (const Path& file : FilesUnder(folder))
            if (file != listing && !contents.contains(file.lexically_relative(folder))) fs::remove(file);

    for (const auto& [file, bytes] : contents) WriteIfChanged(folder / file, bytes);
    // The listing goes last, so it is replaced only after all the files it names have been
    // written.
    WriteIfChanged(listing, Listing());
}

std::string Catalog::Listing() const {
    // The version covers paths as well as bytes, so renaming a file changes it too.
    Digest version;
    for (const auto& [file, bytes] : contents) version.Add(file).Add(bytes);

    nlohmann::json json;
    json["version"] = version.Text();
    for (const auto& [name, asset] : assets) {
        // The main file comes first, then the others in sorted order: Art/UI.json,
        // Art/UI-0.half.png, Art/UI-0.png.
        std::vector<std::string> files{asset.mainFile};
        files.insert(files.end(), asset.furtherFiles.begin(), asset.furtherFiles.end());
        json["assets"].push_back({{"kind", name.first}, {"key", name.second}, {"files", files}});
    }
    return json.dump(2) + "\n";
}

} // namespace Content
