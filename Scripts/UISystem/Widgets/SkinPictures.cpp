/*
 * Looks up a skin's sprite by its icon name, in an atlas chosen by the skin's category and the
 * size wanted. Both public functions share one lookup and differ only in the table column they
 * pass.
 */
#include "Scripts/UISystem/Widgets/SkinPictures.h"

#include "Engine/Render/Atlas.h"
#include "Scripts/Managers/SpriteManager.h"

namespace Borvane::SkinPictures {
namespace {

using AtlasField = Asset<Atlas> SpriteManager::*;

/// Where each category finds its pictures. Pets have none of their own.
struct Pictures {
    eSkinCategory category;
    AtlasField cell;
    AtlasField picture;
};

// Only avatars have a separate atlas for the large picture; the other two categories use one atlas
// for both sizes. The table holds member pointers, so it can be constant while the atlases are
// read from the manager at each lookup.
constexpr Pictures ByCategory[] = {
    {eSkinCategory::Avatar, &SpriteManager::avatarIconAtlas, &SpriteManager::avatarBodyIconAtlas},
    {eSkinCategory::Background, &SpriteManager::backgroundIconAtlas, &SpriteManager::backgroundIconAtlas},
    {eSkinCategory::StackObject, &SpriteManager::stackObjectIconAtlas, &SpriteManager::stackObjectIconAtlas},
};

// `size` selects the column, and the member pointer found there selects the manager's atlas. A
// category without a row, or an atlas that is not set, gives null.
Asset<Sprite> Find(const SkinData& skin, AtlasField Pictures::* size) {
    const auto* found = std::ranges::find(ByCategory, skin.category, &Pictures::category);
    if (found == std::end(ByCategory)) return nullptr;
    const Asset<Atlas>& atlas = SpriteManager::I().*(found->*size);
    return atlas ? atlas->Find(skin.iconName) : nullptr;
}

} // namespace

Asset<Sprite> CellIcon(const SkinData& skin) {
    return Find(skin, &Pictures::cell);
}

Asset<Sprite> Picture(const SkinData& skin) {
    return Find(skin, &Pictures::picture);
}

} // namespace Borvane::SkinPictures
