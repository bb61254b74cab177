/*
 * Brings the content catalogue up to date, downloads what the device lacks and keeps opened scenes
 * by key. DoInialize has to run first: it gathers the known keys, adds those of a newer catalogue
 * and then fetches the content key by key. Its progress sits in one shared record, which the
 * static getters read without an instance. LoadScene fills the scene map that GetScene looks into.
 */
#include "Scripts/Managers/KeyedAssetManager.h"

#include "Engine/Assets/AssetUpdates.h"

namespace Borvane {
namespace {

// The total starts at 1 and is never set lower, so a share of loaded to total can be worked out at
// any time.
struct Progress {
    int total = 1;
    int loaded = 0;
};

/// The operation's result, or else the fallback after a warning.
template <class T>
Task<T> OrElse(Task<T> operation, T fallback) {
    try {
        co_return co_await operation;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        co_return fallback;
    }
}

} // namespace

Task<> KeyedAssetManager::DoInialize() {
    auto& progress = Static<Progress>();
    try {
        for (const std::string& key : co_await AssetUpdates::Initialize()) keys.insert(key);
        // Set before the update and the downloads, so when one of those fails, content can still
        // be loaded. If reading the catalogue throws, this stays false and LoadScene reads nothing
        // new.
        hasInit = true;
        if (co_await OrElse(AssetUpdates::CheckForUpdate(), false)) co_await UpdateCatalog();
        // Counts every key, also those with nothing to download, which never raise the loaded
        // count. With 40 keys of which 3 need a download, the count climbs to 3 and then jumps to
        // 40 at the end.
        progress.total = std::max(static_cast<int>(keys.size()), 1);
        co_await DownloadAssets();
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
    }
    // Reached after an error too, so whoever waits for the two numbers to meet is not left
    // hanging.
    progress.loaded = progress.total;
}

int KeyedAssetManager::TotalAssets() {
    return Static<Progress>().total;
}

int KeyedAssetManager::CurrentLoadedAssets() {
    return Static<Progress>().loaded;
}

Task<Ref<Scene>> KeyedAssetManager::LoadScene(std::string key, LoadMode mode, bool activeOnload,
                                              bool /*needCheckPreDownload*/) {
    // Indexing adds an empty entry for a new key. A failed load leaves the entry empty as well, so
    // the next call tries again.
    Ref<Scene> scene = loadingScene[key];
    if (scene) {
        if (activeOnload && !scene->IsLoaded()) co_await scene->Activate();
    } else if (hasInit) {
        try {
            scene = co_await Scene::Load(key, mode, activeOnload);
            Log::Info("<color=yellow>Completed load scene {0} addressable in device</color>", key);
        } catch (const ContentError& error) {
            LogFailedLoad(key, error);
        }
    }
    co_return loadingScene[key] = scene;
}

Ref<Scene> KeyedAssetManager::GetScene(std::string_view key) const {
    const auto found = loadingScene.find(key);
    const Ref<Scene> scene = found == loadingScene.end() ? nullptr : found->second;
    return scene && scene->IsLoaded() ? scene : nullptr;
}

Task<> KeyedAssetManager::UpdateCatalog() {
    Log::Info("<color=green>The catalogues need an update</color>");
    for (const std::string& key : co_await AssetUpdates::UpdateCatalog()) keys.insert(key);
    Log::Info("<color=green>The catalogues have been updated</color>");
}

Task<> KeyedAssetManager::DownloadAssets() {
    for (const std::string& key : keys)
        if (co_await OrElse(AssetUpdates::DownloadSize(key), {}) > 0) co_await DownloadAsset(key);
}

// A failure ends here with a log entry, so the loop goes on to the next key; only a finished
// download is counted.
Task<> KeyedAssetManager::DownloadAsset(std::string key) {
    try {
        co_await AssetUpdates::Download(key);
        ++Static<Progress>().loaded;
        Log::Info("<color=blue>Completed download {0}</color>", key);
    } catch (const std::exception& error) {
        Log::Info("<color=red>Failed to download {0} in addressable</color>", key);
        Log::Warning("{}", error.what());
    }
}

void KeyedAssetManager::LogFailedLoad(std::string_view key, const std::exception& error) {
    Log::Info("<color=red>Failed load {0} addressable in device</color>", key);
    Log::Error("{}", error.what());
}

} // namespace Borvane
