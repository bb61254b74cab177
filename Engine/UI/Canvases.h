#pragma once

#include "Engine/Core/Current.h"
#include "Engine/UI/Widget.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace Engine {

class Canvas;
class CanvasScaler;
class Raycaster;
class RectTransform;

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
    /// What lies under a canvas, as a walk from it meets it: each object with its anchored rectangle and its widgets.
    /// It is found again only once the world has been rearranged; which objects are active and which widgets are
    /// enabled is asked as it is walked.
    struct Outline {
        struct Node {
            SceneObject* object;
            const RectTransform* anchored;
            std::uint32_t firstWidget, widgetEnd;
            /// One past the last node below this one.
            std::uint32_t end;
        };

        void Fill(SceneObject& object);
        /// Where the canvas puts what is under it.
        Placement Place(const Canvas& canvas) const;
        void Walk(std::uint32_t at, const Placement& placement, const Visitor& visit) const;

        std::vector<Node> nodes;
        std::vector<Widget*> widgets;
        /// On the canvas's object.
        const CanvasScaler* scaler = nullptr;
        const Raycaster* raycaster = nullptr;
        std::uint64_t arrangement = 0;
    };

    std::vector<Canvas*> InOrder() const;
    const Outline& OutlineOf(const Canvas& canvas) const;
    void Draw(const Canvas& canvas, Painter& painter) const;

    std::vector<Canvas*> canvases;
    mutable std::unordered_map<const Canvas*, Outline> outlines;
};

/// Lets scenes and templates name the UI's components.
void RegisterUIComponents();

} // namespace Engine
