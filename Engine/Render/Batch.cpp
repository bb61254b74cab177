#include "Engine/Render/Batch.h"

#include <algorithm>

namespace Engine {
namespace {

float AreaOf(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

/// Whether one rectangle stands in well for both, as it does for the letters of a line or the slices of a panel.
bool AreNeighbours(const Rect& a, const Rect& b) {
    constexpr float Waste = 1.2f;
    return AreaOf(a.Union(b)) <= (AreaOf(a) + AreaOf(b)) * Waste;
}

} // namespace

void Batch::Reset(std::shared_ptr<Texture> newTexture) {
    texture = std::move(newTexture);
    vertices.clear();
    indices.clear();
    covered.clear();
    extent = {Vec2(INFINITY), Vec2(-INFINITY)};
}

void Batch::Join(std::size_t first, const Rect& bounds) {
    for (std::size_t corner = first + 2; corner < vertices.size(); ++corner) {
        indices.push_back(static_cast<int>(first));
        indices.push_back(static_cast<int>(corner - 1));
        indices.push_back(static_cast<int>(corner));
    }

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
