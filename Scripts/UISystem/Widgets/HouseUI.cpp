/*
 * Looks up a house's icon once and puts it on the card's one or two pictures, next to the level
 * text.
 */
#include "Scripts/UISystem/Widgets/HouseUI.h"

#include "Scripts/Managers/SpriteManager.h"

#include <fmt/core.h>

namespace Borvane {

void HouseUI::Describe(TypeBuilder<HouseUI>& type) {
    type.Field("image", &HouseUI::image).Field("graphic", &HouseUI::graphic).Field("level", &HouseUI::level);
}

void HouseUI::Setup(const HouseData& houseData) {
    const Asset<Atlas>& atlas = SpriteManager::I().houseIconAtlas;
    // Without an atlas the sprite is null and is still assigned, so a reused card does not keep
    // the previous house's picture.
    const Asset<Sprite> sprite = atlas ? atlas->Find(houseData.icon) : nullptr;
    image->sprite = sprite;
    if (graphic) graphic->sprite = sprite;
    level->text = fmt::format("LEVEL {0}", houseData.level);
}

} // namespace Borvane
