#pragma once

#include "Engine/Platform/Display.h"

#include <cmath>

namespace Engine {

class Texture;

/// The triangles of one draw call.
class Batch {
public:
    /// Empties the batch, and keeps its memory.
    void Reset(std::shared_ptr<Texture> newTexture);
    /// Adds a convex polygon that lies within the bounds.
    void Add(std::span<const Vertex> polygon, const Rect& bounds);
    /// It may say so of an area that is only near what the batch draws.
    bool Overlaps(const Rect& area) const;

    /// Null for plain colours.
    std::shared_ptr<Texture> texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

private:
    std::vector<Rect> covered;
    /// All that is covered, which settles most questions without a look at each part.
    Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
};

} // namespace Engine
