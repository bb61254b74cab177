#pragma once

#include "Engine/Platform/Display.h"

#include <cmath>
#include <concepts>

namespace Engine {

class Texture;

/// The triangles of one draw call.
class Batch {
public:
    /// Empties the batch, and keeps its memory.
    void Reset(std::shared_ptr<Texture> newTexture);
    /// Adds a convex polygon that lies within the bounds, and gives its corners there. `corner(i)` makes each.
    template <std::invocable<std::size_t> MakeCorner>
    std::span<const Vertex> Add(std::size_t corners, const Rect& bounds, MakeCorner corner) {
        const std::size_t first = vertices.size();
        for (std::size_t i = 0; i < corners; ++i) vertices.push_back(corner(i));
        Join(first, bounds);
        return {vertices.data() + first, corners};
    }
    void Add(std::span<const Vertex> polygon, const Rect& bounds) {
        Add(polygon.size(), bounds, [polygon](std::size_t i) { return polygon[i]; });
    }
    /// It may say so of an area that is only near what the batch draws.
    bool Overlaps(const Rect& area) const;

    /// Null for plain colours.
    std::shared_ptr<Texture> texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

private:
    /// Makes triangles of the corners from `first` on, and counts the bounds as covered.
    void Join(std::size_t first, const Rect& bounds);

    std::vector<Rect> covered;
    /// All that is covered, which settles most questions without a look at each part.
    Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
};

} // namespace Engine
