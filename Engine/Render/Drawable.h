#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <optional>
#include <vector>

namespace Engine {

class Painter;
class SortingGroup;

/// A component that the camera shows. Its fields are read afresh for each picture.
class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    /// A higher one is drawn in front. See DrawList.
    int order = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Wake(); }

    /// Has it looked at in the next picture, even if it was far out of view in the last.
    void Wake();
    bool IsAsleep() const { return asleepAt.has_value(); }
    /// The distance from the origin to the farthest corner.
    static float ReachOf(const Rect& area);

private:
    friend class DrawList;

    /// How far from its object it draws, in the object's own units.
    virtual float Reach() = 0;
    /// The painter's transform is that of its object.
    virtual void Draw(Painter& painter) = 0;

    /// Where the DrawList keeps it: in one of these places while it is running.
    std::optional<std::size_t> awakeAt;
    std::optional<std::multimap<double, Drawable*>::iterator> asleepAt;
    /// The sorting groups around it, from the nearest outwards, as the world was arranged when they were found.
    std::vector<const SortingGroup*> groups;
    std::optional<std::uint64_t> groupsFoundIn;
    /// Its place among those drawn in the last picture that showed it.
    std::size_t drawnAt = 0;
};

} // namespace Engine
