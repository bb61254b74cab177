#pragma once

#include "Engine/Render/Sprite.h"

namespace Engine {

/// The sprites that were drawn in one folder. A sprite keeps its atlas alive.
class Atlas : public std::enable_shared_from_this<Atlas> {
public:
    static constexpr AssetKind Kind = AssetKind::Atlas;
    static Asset<Atlas> Load(const AssetEntry& entry);

    /// By its name within the atlas. Null when there is no such sprite.
    Asset<Sprite> Find(std::string_view name);
    /// In the order of their names.
    std::vector<Asset<Sprite>> Sprites();

private:
    std::map<std::string, Sprite, std::less<>> sprites;
};

} // namespace Engine
