#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Utilities/SingletonComponent.h"

#include <any>
#include <set>

namespace Borvane {

/// Names an asset without loading it.
struct AssetReference {
    std::string key;
};

/// Fetches the game's content by key. Nothing loads before DoInialize has run.
class KeyedAssetManager final : public SingletonComponent<KeyedAssetManager> {
public:
    /// A template is asked for as a SceneObject, and anything else by its asset type.
    template <class T>
    using Loaded = std::conditional_t<std::same_as<T, SceneObject>, Ref<SceneObject>, Asset<T>>;

    /// Reads the catalogue, takes over a newer one and downloads what is missing. Errors are logged, not thrown.
    Task<> DoInialize();
    bool HasInit() const { return hasInit; }
    bool Contains(std::string_view key) const { return keys.contains(key); }

    /// How far DoInialize has come. The two are equal once it has ended.
    static int TotalAssets();
    static int CurrentLoadedAssets();

    /// The asset, or nothing when it cannot be had. With `createInstance` a new copy of it, or else an error.
    template <class T>
    Task<Loaded<T>> Load(std::string key, bool createInstance) {
        Loaded<T> asset;
        if (hasInit && Contains(key)) {
            const std::string cacheKey = std::string(TypeName<T>()) + key;
            if (!resourceHandleCached.contains(cacheKey))
                if (const auto loaded = co_await Read<T>(key)) resourceHandleCached[cacheKey] = *loaded;
            if (resourceHandleCached.contains(cacheKey))
                asset = std::any_cast<Loaded<T>>(resourceHandleCached[cacheKey]);
        }
        if (!createInstance) co_return asset;
        if (!asset) throw ContentError("Cannot make an instance of \"" + key + "\", which did not load");
        co_return Copy(asset);
    }

    template <class T>
    Task<Loaded<T>> Load(AssetReference reference) {
        if (!hasInit) co_return nullptr;
        co_return (co_await Read<T>(reference.key)).value_or(nullptr);
    }

    /// The scene, which is read only if it is not there already, or nothing when it cannot be had.
    Task<Ref<Scene>> LoadScene(std::string key, LoadMode mode, bool activeOnload, bool needCheckPreDownload = false);
    /// The scene that LoadScene gave for this key, while it is loaded.
    Ref<Scene> GetScene(std::string_view key) const;

private:
    Task<> UpdateCatalog();
    Task<> DownloadAssets();
    Task<> DownloadAsset(std::string key);

    /// Everything is on the device by now. A template, with the atlases and animations that it names, is read and
    /// parsed on another thread while the frames go on: it comes in the next frame, or in a later one when the
    /// reading takes longer. A table is small and names nothing that its load needs, so it is read at once.
    template <class T>
    static Task<std::optional<Loaded<T>>> Read(std::string key) {
        try {
            Loaded<T> asset;
            if constexpr (std::same_as<T, SceneObject>)
                asset = (co_await Assets::LoadAsync<Template>(key))->root;
            else
                asset = Assets::Load<T>(key);
            if (asset)
                Log::Info("<color=yellow>Completed load {0} addressable in device</color>", key);
            else
                Log::Info("<color=yellow>Completed load {0} addressable in device but is null</color>", key);
            co_return asset;
        } catch (const ContentError& error) {
            LogFailedLoad(key, error);
        }
        co_return std::nullopt;
    }
    static void LogFailedLoad(std::string_view key, const std::exception& error);

    static Ref<SceneObject> Copy(const Ref<SceneObject>& original) { return Instantiate(original); }
    template <class T>
    static Asset<T> Copy(const Asset<T>& original) {
        return std::make_shared<T>(*original);
    }

    bool hasInit = false;
    std::set<std::string, std::less<>> keys;
    std::map<std::string, std::any> resourceHandleCached;
    std::map<std::string, Ref<Scene>, std::less<>> loadingScene;
};

} // namespace Borvane
