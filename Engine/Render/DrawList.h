#pragma once

#include "Engine/Core/Current.h"
#include "Engine/Render/Drawable.h"

#include <vector>

namespace Engine {

class Camera;

/// Draws the world as the main camera sees it.
///
/// In front is what has the higher order; among equals, what has the lower z in the world; and among those, what comes
/// later in the hierarchy. A SortingGroup stands for all that is in it, with its own order and its own object.
///
/// What lies well out of view is put to sleep until it moves, or until the camera has travelled as far as it would take
/// to reach it. So a tower costs the same at any height.
class DrawList : public Current<DrawList> {
public:
    void Draw(Painter& painter);

    /// Adding one that sleeps wakes it.
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

private:
    /// What is compared on one level of groups.
    struct Rank {
        int order;
        float depth;
        const Component* component;
    };

    /// Something in view. Its own rank is followed by those of the groups around it.
    struct Entry {
        Drawable* drawable;
        std::size_t outermostRank;
        /// The drawable's, kept at hand for sorting.
        std::size_t drawnAt;
    };

    void Follow(const Camera& camera, const Mat4& toScreen);
    void Cull(const Mat4& toScreen);
    void Enter(Drawable& drawable);
    bool IsBehind(const Entry& a, const Entry& b) const;

    std::vector<Drawable*> awake;
    /// By the reading of `travelled` at which each wakes.
    std::multimap<double, Drawable*> asleep;
    double travelled = 0;
    Vec3 lastPosition{0};
    Mat4 lastToScreen{0};

    std::vector<Entry> inView;
    std::vector<Rank> ranks;
};

} // namespace Engine
