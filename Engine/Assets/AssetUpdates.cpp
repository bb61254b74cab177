/*
 * Compares the source's catalogue with the version in use, copies the files that are missing, and
 * hands finished entries to Assets. UpdateCatalog has to run before DownloadSize and Download,
 * which find their entries in `pending`. Files go into a folder per version under `downloads`, and
 * their presence there is the only record of progress. An entry leaves `pending` once it is
 * adopted.
 */
#include "Engine/Assets/AssetUpdates.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Storage/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> KeysOf(const std::vector<AssetEntry>& entries) {
    std::vector<std::string> keys(entries.size());
    std::ranges::transform(entries, keys.begin(), &AssetEntry::key);
    return keys;
}

} // namespace

// Starts with the installed version and no entries, so until UpdateCatalog has run, every key has
// a download size of 0.
AssetUpdates::AssetUpdates(Assets& assets, fs::path source, fs::path downloads)
    : assets(assets), source(std::move(source)), downloads(std::move(downloads)), pending{assets.Version()} {}

Task<std::vector<std::string>> AssetUpdates::Initialize() {
    co_await NextFrame();
    co_return KeysOf(Assets::Entries());
}

Task<bool> AssetUpdates::CheckForUpdate() {
    co_await NextFrame();
    const AssetUpdates& self = Get();
    // Any other version counts as an update, not just a higher one.
    co_return !self.source.empty() && Catalog::Read(self.source).version != self.pending.version;
}

Task<std::vector<std::string>> AssetUpdates::UpdateCatalog() {
    co_await NextFrame();
    AssetUpdates& self = Get();
    self.pending = Catalog::Read(self.source);
    // Taken before the adoption below, which erases entries whose files are already there.
    const auto keys = KeysOf(self.pending.entries);
    self.AdoptCompleteEntries();
    co_return keys;
}

Task<std::uintmax_t> AssetUpdates::DownloadSize(std::string key) {
    const AssetUpdates& self = Get();
    std::uintmax_t size = 0;
    for (const AssetEntry& entry : self.pending.entries) {
        // Goes on after a match, since entries of different kinds may share a key.
        if (entry.key != key) continue;
        for (const std::string& file : self.MissingFiles(entry)) size += fs::file_size(entry.folder / file);
    }
    co_return size;
}

Task<> AssetUpdates::Download(std::string key) {
    co_await NextFrame();
    AssetUpdates& self = Get();
    for (const AssetEntry& entry : self.pending.entries) {
        if (entry.key != key) continue;
        // Asks only for what is missing, so a download that failed halfway goes on from the files
        // it has.
        for (const std::string& file : self.MissingFiles(entry)) {
            const fs::path target = self.downloads / self.pending.version / file;
            fs::create_directories(target.parent_path());
            Files::Replace(target, Files::Read(entry.folder / file));
        }
    }
    // Waits until the loop is over, because adopting erases from the entries that it walks.
    self.AdoptCompleteEntries();
}

std::vector<std::string> AssetUpdates::MissingFiles(const AssetEntry& entry) const {
    std::vector<std::string> missing = entry.files;
    std::erase_if(missing, [&](const std::string& file) { return fs::exists(downloads / pending.version / file); });
    return missing;
}

void AssetUpdates::AdoptCompleteEntries() {
    std::erase_if(pending.entries, [&](const AssetEntry& entry) {
        if (!MissingFiles(entry).empty()) return false;
        assets.Add({entry.kind, entry.key, downloads / pending.version, entry.files});
        // Drops what was loaded under the key, so that the next load reads the new files.
        Assets::Release(entry.key);
        return true;
    });
}

} // namespace Engine
