#pragma once

#include "Engine/Platform/Display.h"

#include <cmath>
#include <concepts>
#include <cstdint>

namespace Engine {

class Texture;

/// Whether one rectangle stands in well for both, as it does for the letters of a line or the slices of a panel.
bool AreNeighbours(const Rect& a, const Rect& b);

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
        Fan(first, corners);
        Cover(bounds);
        return {vertices.data() + first, corners};
    }
    /// Adds quads that lie within the bounds, one after another, each of four corners that go round it.
    template <std::invocable<std::size_t> MakeCorner>
    std::span<const Vertex> AddQuads(std::size_t quads, const Rect& bounds, MakeCorner corner) {
        const std::size_t first = vertices.size();
        for (std::size_t i = 0; i < quads * 4; ++i) vertices.push_back(corner(i));
        for (std::size_t quad = 0; quad < quads; ++quad) Fan(first + quad * 4, 4);
        Cover(bounds);
        return {vertices.data() + first, quads * 4};
    }
    /// Adds convex polygons that lie within the bounds, one after another, each of as many corners as it says.
    void Add(std::span<const Vertex> corners, std::span<const std::uint8_t> polygons, const Rect& bounds);
    /// It may say so of an area that is only near what the batch draws.
    bool Overlaps(const Rect& area) const;

    /// Null for plain colours.
    std::shared_ptr<Texture> texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

private:
    /// Makes triangles of a polygon's corners.
    void Fan(std::size_t first, std::size_t corners);
    void Cover(const Rect& bounds);

    std::vector<Rect> covered;
    /// All that is covered, which settles most questions without a look at each part.
    Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
};

} // namespace Engine
