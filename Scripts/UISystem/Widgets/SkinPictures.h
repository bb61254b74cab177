#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Config/SkinConfig.h"

namespace Borvane::SkinPictures {

/// The small picture of a skin for its cell. Null where its category has none, or its atlas lacks the icon.
Asset<Sprite> CellIcon(const SkinData& skin);
/// The large one, for the detail panel and the new-skin popup.
Asset<Sprite> Picture(const SkinData& skin);

} // namespace Borvane::SkinPictures
