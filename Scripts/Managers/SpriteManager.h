#pragma once

#include "Engine/Render/Atlas.h"
#include "Scripts/Utilities/SingletonComponent.h"

namespace Borvane {

/// The atlases in which screens look up a row's icon: `SpriteManager::I().houseIconAtlas->Find(house.icon)`.
class SpriteManager final : public SingletonComponent<SpriteManager> {
public:
    static void Describe(TypeBuilder<SpriteManager>& type) {
        type.Field("avatarBodyIconAtlas", &SpriteManager::avatarBodyIconAtlas)
            .Field("avatarIconAtlas", &SpriteManager::avatarIconAtlas)
            .Field("stackObjectIconAtlas", &SpriteManager::stackObjectIconAtlas)
            .Field("backgroundIconAtlas", &SpriteManager::backgroundIconAtlas)
            .Field("houseIconAtlas", &SpriteManager::houseIconAtlas);
    }

    /// The large pictures of the cats.
    Asset<Atlas> avatarBodyIconAtlas;
    /// The small ones, for the collection's cells.
    Asset<Atlas> avatarIconAtlas;
    Asset<Atlas> stackObjectIconAtlas;
    Asset<Atlas> backgroundIconAtlas;
    Asset<Atlas> houseIconAtlas;
};

} // namespace Borvane
