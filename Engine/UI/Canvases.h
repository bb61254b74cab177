#pragma once

#include "Engine/Core/Current.h"
#include "Engine/UI/Widget.h"

#include <functional>

namespace Engine {

class Canvas;

/// The canvases that are shown: draws them, and tells what lies under a point.
class Canvases : public Current<Canvases> {
public:
    using Visitor = std::function<void(Widget&, const Placement&)>;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void DrawBehindWorld(Painter& painter) const;
    void DrawOverWorld(Painter& painter) const;

    /// Visits every enabled widget that is not hidden, from back to front.
    static void Visit(const Visitor& visit);
    /// The topmost widget that would get a touch at this point of the screen.
    static Ref<Widget> TargetAt(Vec2 point);

private:
    std::vector<Canvas*> InOrder() const;

    std::vector<Canvas*> canvases;
};

/// Lets scenes and templates name the UI's components.
void RegisterUIComponents();

} // namespace Engine
