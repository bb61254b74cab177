/*
 * Looks sprites up by path in their atlases; Load relies on Find and turns its null into an
 * exception.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Render/Atlas.h"

#include <fmt/core.h>

namespace Engine {

Asset<Sprite> Sprite::Load(std::string_view path) {
    if (auto sprite = Find(path)) return sprite;
    throw ContentError(fmt::format("There is no Sprite \"{}\"", path));
}

Asset<Sprite> Sprite::Find(std::string_view path) {
    // The first slash divides: "A/B/C" is "B/C" in atlas "A".
    const auto slash = path.find('/');
    const auto atlas = slash == std::string_view::npos ? nullptr : Assets::Find<Atlas>(path.substr(0, slash));
    return atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
}

} // namespace Engine
