#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Placement.h"

namespace Engine {

class Painter;

/// A component that takes part in the UI of the canvas above it.
class Widget : public Component {
public:
    /// Changes how the object and all below it appear, or arranges its children within `placement.rect`.
    virtual void Adjust(Placement& /*placement*/) {}
    /// The painter's transform and clip are the placement's.
    virtual void Draw(Painter& /*painter*/, const Placement& /*placement*/) {}
    /// Whether a touch at this point of the screen stops here.
    virtual bool Catches(const Placement& /*placement*/, Vec2 /*point*/) const { return false; }
};

/// Adds the widgets of one object to the list, enabled or not.
inline void CollectWidgets(const SceneObject& object, std::vector<Widget*>& into) {
    for (const auto& component : object.Components())
        if (auto* widget = dynamic_cast<Widget*>(component.get())) into.push_back(widget);
}

} // namespace Engine
