#pragma once

#include "Engine/Assets/Assets.h"

namespace Engine {

class Texture;

/// A picture in an atlas. Its lengths are in pixels of the drawing that it was made from.
struct Sprite {
    /// By "Atlas/Name". Throws a ContentError when there is no such sprite.
    static Asset<Sprite> Load(std::string_view path);
    /// Null when there is no such sprite.
    static Asset<Sprite> Find(std::string_view path);

    Vec2 SizeInUnits() const { return size / pixelsPerUnit; }
    /// Where a picture of this size lies when the sprite's pivot is at the origin.
    Rect AroundPivot(Vec2 shownSize) const { return Rect::FromSize(-pivot * shownSize, shownSize); }

    std::string name;
    Vec2 size{0};
    /// The point that stands at the object's position, as a fraction of the size from the lower-left corner.
    Vec2 pivot{0.5f};
    /// The edges that are not stretched: left, bottom, right, top.
    Vec4 border{0};
    float pixelsPerUnit = 1;

    std::shared_ptr<Texture> texture;
    /// Its place on the texture, in full-size pixels from the upper-left corner.
    Rect area;
};

/// In JSON a sprite is "Atlas/Name", or null.
template <>
struct Codec<Asset<Sprite>> {
    static void Read(Asset<Sprite>& sprite, const JsonNode& node, const ReadContext&) {
        if (node.IsNull()) return sprite.reset();
        sprite = LoadFor(node, [&path = node.String()] { return Sprite::Load(path); });
    }
};

} // namespace Engine
