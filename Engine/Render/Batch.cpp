/*
 * Gathers polygons as vertices and indices, and remembers roughly where they lie. Adding a polygon
 * turns its corners into triangles and notes its bounds, merged with the last rectangle when the
 * two lie close. Overlaps answers from those rectangles.
 */
#include "Engine/Render/Batch.h"

#include <algorithm>

namespace Engine {
namespace {

float AreaOf(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

} // namespace

bool AreNeighbours(const Rect& a, const Rect& b) {
    constexpr float Waste = 1.2f;
    // Two 10 by 10 squares with a gap of 2 pass, as 220 <= 240; with a gap of 5 they fail, as 250
    // > 240.
    return AreaOf(a.Union(b)) <= (AreaOf(a) + AreaOf(b)) * Waste;
}

void Batch::Reset(std::shared_ptr<Texture> newTexture) {
    texture = std::move(newTexture);
    vertices.clear();
    indices.clear();
    covered.clear();
    // Inside out, so that the first Union yields just the bounds added.
    extent = {Vec2(INFINITY), Vec2(-INFINITY)};
}

void Batch::Add(std::span<const Vertex> corners, std::span<const std::uint8_t> polygons, const Rect& bounds) {
    std::size_t first = vertices.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const std::uint8_t polygon : polygons) {
        Fan(first, polygon);
        first += polygon;
    }
    Cover(bounds);
}

void Batch::Fan(std::size_t first, std::size_t corners) {
    // Five corners from 10 on give (10, 11, 12), (10, 12, 13) and (10, 13, 14). Fewer than three
    // give nothing.
    for (std::size_t corner = 2; corner < corners; ++corner) {
        indices.push_back(static_cast<int>(first));
        indices.push_back(static_cast<int>(first + corner - 1));
        indices.push_back(static_cast<int>(first + corner));
    }
}

void Batch::Cover(const Rect& bounds) {
    if (!covered.empty() && AreNeighbours(covered.back(), bounds))
        covered.back() = covered.back().Union(bounds);
    else
        covered.push_back(bounds);
    extent = extent.Union(bounds);
}

bool Batch::Overlaps(const Rect& area) const {
    if (!extent.Overlaps(area)) return false;
    return std::any_of(covered.rbegin(), covered.rend(), [&](const Rect& rect) { return rect.Overlaps(area); });
}

} // namespace Engine
