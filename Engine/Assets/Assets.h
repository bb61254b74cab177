#pragma once

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Tasks/Wait.h"

#include <future>
#include <map>
#include <typeindex>

namespace Engine {

/// A loaded asset, shared by all who ask for its key.
template <class T>
using Asset = std::shared_ptr<T>;

/// An asset type with a file format of its own. Any other is a described record, read from a Data asset.
template <class T>
concept SelfLoading = requires(const AssetEntry& entry) {
    { T::Kind } -> std::convertible_to<AssetKind>;
    { T::Load(entry) } -> std::convertible_to<Asset<T>>;
};

/// Loads assets by key. A key is only ever looked up in the catalogue, so it cannot reach any other file.
class Assets : public Current<Assets> {
public:
    explicit Assets(const std::filesystem::path& contentFolder);

    /// Throws a ContentError when there is no such asset, or when its file is bad.
    template <class T>
    static Asset<T> Load(std::string_view key) {
        return std::static_pointer_cast<T>(Get().LoadOnce(typeid(T), KindOf<T>(), key, &Read<T>));
    }

    /// Null when there is no such asset.
    template <class T>
    static Asset<T> Find(std::string_view key) {
        return Contains(KindOf<T>(), key) ? Load<T>(key) : nullptr;
    }

    /// Loads in the next frame, with its files and those of the assets that it names read on another thread meanwhile.
    template <class T>
    static Task<Asset<T>> LoadAsync(std::string key) {
        co_await ReadAhead(KindOf<T>(), key);
        co_return Load<T>(key);
    }

    /// Reads and parses, on another thread, the asset's main file and those of the assets that its texts name which
    /// are not loaded yet. Completes in the first frame after this one in which the thread is done, without waiting
    /// for it, and loads in that frame find the files read.
    static Task<> ReadAhead(AssetKind kind, std::string key);
    /// What ReadAhead read of this file, once, in the frame in which it completed. Empty otherwise.
    static std::optional<JsonNode> TakeReadAhead(const std::filesystem::path& file);
    /// Waits until every ReadAhead's thread is done. A host whose frames follow one another at once, where a device
    /// has a frame's time between them, calls it between frames, so that a read takes the one frame there too.
    static void FinishReading();

    /// The asset of this name, and those in a folder of this name.
    template <class T>
    static std::vector<Asset<T>> LoadAll(std::string_view name) {
        std::vector<Asset<T>> assets;
        for (const std::string& key : Get().KeysAt(KindOf<T>(), name)) assets.push_back(Load<T>(key));
        return assets;
    }

    /// Forgets what was loaded under this key. It lives on for those who hold it.
    static void Release(std::string_view key);

    static bool Contains(AssetKind kind, std::string_view key);
    static bool IsLoaded(AssetKind kind, std::string_view key);
    /// Throws a ContentError when there is no such asset.
    static const AssetEntry& Entry(AssetKind kind, std::string_view key);
    static std::vector<AssetEntry> Entries();

    const std::string& Version() const { return version; }
    /// Adds an entry to the catalogue, or replaces the one of its kind and key.
    void Add(AssetEntry entry);

private:
    using Reader = std::shared_ptr<void> (*)(const AssetEntry&);

    template <class T>
    static constexpr AssetKind KindOf() {
        if constexpr (SelfLoading<T>)
            return T::Kind;
        else
            return AssetKind::Data;
    }

    template <class T>
    static std::shared_ptr<void> Read(const AssetEntry& entry) {
        if constexpr (SelfLoading<T>) {
            return T::Load(entry);
        } else {
            auto record = std::make_shared<T>();
            ReadValue(*record, entry.ReadJson());
            return record;
        }
    }

    using ReadFiles = std::map<std::filesystem::path, JsonNode>;

    std::shared_ptr<void> LoadOnce(std::type_index type, AssetKind kind, std::string_view key, Reader read);
    std::vector<std::string> KeysAt(AssetKind kind, std::string_view name) const;
    /// Keeps what a thread read for the loads of this frame.
    void TakeOver(ReadFiles files);

    std::string version;
    std::map<std::pair<AssetKind, std::string>, AssetEntry> entries;
    /// Null while an asset is being read.
    std::map<std::tuple<std::string, AssetKind, std::type_index>, std::shared_ptr<void>> loaded;
    /// The threads of ReadAhead that may still be reading. Letting go of the last handle on one waits for it.
    std::vector<std::shared_future<ReadFiles>> reading;
    ReadFiles readAhead;
    std::int64_t readAheadFrame = -1;
};

/// Runs a load on behalf of a field, so that an error names that field as well.
template <class Loading>
auto LoadFor(const JsonNode& field, Loading load) {
    try {
        return load();
    } catch (const ContentError& error) {
        field.Fail(error.what());
    }
}

/// In JSON an asset is its key, or null.
template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const JsonNode& node, const ReadContext&) {
        if (node.IsNull()) return asset.reset();
        asset = LoadFor(node, [&key = node.String()] { return Assets::Load<T>(key); });
    }
};

} // namespace Engine
