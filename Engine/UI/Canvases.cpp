/*
 * Draws the enabled canvases and finds the widget under a point, both by the same walk from back
 * to front. Each canvas has a cached outline, a flat list of the objects and widgets below it,
 * which is rebuilt when the world's arrangement number changes. Placements are not cached: every
 * walk computes them afresh from the root down, so layout and animation take effect without a
 * rebuild.
 */
#include "Engine/UI/Canvases.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Pager.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Raycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RowLayout.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine {
// Nodes are stored parent first, and `end` lets a walk step over a whole subtree. For a root with
// children A and C, where A has a child B, the order is root, A, B, C and the ends are 4, 3, 3, 4.
// The node is reached by index because the recursion may reallocate the vector.
void Canvases::Outline::Fill(SceneObject& object) {
    const auto at = static_cast<std::uint32_t>(nodes.size());
    nodes.push_back(
        {&object, object.GetComponent<RectTransform>().Get(), static_cast<std::uint32_t>(widgets.size()), 0, 0});
    CollectWidgets(object, widgets);
    nodes[at].widgetEnd = static_cast<std::uint32_t>(widgets.size());
    // A nested canvas is left out with all below it, since it has an outline of its own; otherwise
    // its widgets would be visited twice.
    for (int i = 0; i < object.ChildCount(); ++i)
        if (SceneObject& child = object.Child(i); !child.GetComponent<Canvas>()) Fill(child);
    nodes[at].end = static_cast<std::uint32_t>(nodes.size());
}

Placement Canvases::Outline::Place(const Canvas& canvas) const {
    return canvas.Place(scaler, raycaster,
                        {widgets.data() + nodes[0].firstWidget, widgets.data() + nodes[0].widgetEnd});
}

void Canvases::Outline::Walk(std::uint32_t at, const Placement& placement, const Visitor& visit) const {
    // Full transparency ends the walk for the whole subtree, so what is invisible is neither drawn
    // nor offered touches.
    if (placement.tint.a <= 0) return;
    const Node& node = nodes[at];
    for (std::uint32_t i = node.firstWidget; i < node.widgetEnd; ++i)
        if (widgets[i]->IsEnabled()) visit(*widgets[i], placement);
    // The first child directly follows its parent, and each child's end is where the next sibling
    // starts.
    for (std::uint32_t child = at + 1; child < node.end; child = nodes[child].end) {
        const Node& below = nodes[child];
        if (!below.object->IsActiveSelf()) continue;
        const std::span<Widget* const> itsWidgets(widgets.data() + below.firstWidget, widgets.data() + below.widgetEnd);
        Walk(child, placement.Descend(*below.object, below.anchored, itsWidgets), visit);
    }
}

const Canvases::Outline& Canvases::OutlineOf(const Canvas& canvas) const {
    Outline& outline = outlines[&canvas];
    // The outline holds raw pointers, so it must be refilled before use whenever the arrangement
    // has changed. A new entry has no nodes, which forces the first fill whatever the number is.
    if (const std::uint64_t arrangement = World::Get().Arrangement();
        outline.nodes.empty() || outline.arrangement != arrangement) {
        outline.nodes.clear();
        outline.widgets.clear();
        outline.Fill(canvas.Object());
        outline.scaler = canvas.Object().GetComponent<CanvasScaler>().Get();
        outline.raycaster = canvas.Object().GetComponent<Raycaster>().Get();
        outline.arrangement = arrangement;
    }
    return outline;
}

void Canvases::Draw(const Canvas& canvas, Painter& painter) const {
    const Outline& outline = OutlineOf(canvas);
    const Placement whole = outline.Place(canvas);
    outline.Walk(0, whole, [&](Widget& widget, const Placement& placement) {
        painter.SetTransform(placement.toScreen);
        painter.SetClip(placement.clip);
        widget.Draw(painter, placement);
    });
    // A mask may have narrowed the clip for the last widget, so the canvas's full clip is put back
    // for whatever is drawn next.
    painter.SetClip(whole.clip);
}

void Canvases::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    // Outlines are keyed by address, and one left behind could be taken for that of a later canvas
    // at the same place.
    outlines.erase(&canvas);
}

void Canvases::DrawBehindWorld(Painter& painter) const {
    for (const Canvas* canvas : InOrder())
        if (canvas->order < 0) Draw(*canvas, painter);
}

void Canvases::DrawOverWorld(Painter& painter) const {
    for (const Canvas* canvas : InOrder())
        if (canvas->order >= 0) Draw(*canvas, painter);
}

void Canvases::Visit(const Visitor& visit) {
    const Canvases& all = Get();
    for (const Canvas* canvas : all.InOrder()) {
        const Outline& outline = all.OutlineOf(*canvas);
        outline.Walk(0, outline.Place(*canvas), visit);
    }
}

Ref<Widget> Canvases::TargetAt(Vec2 point) {
    Widget* topmost = nullptr;
    Visit([&](Widget& widget, const Placement& placement) {
        // The walk goes from back to front, so the last widget to catch the point is the topmost.
        if (placement.takesTouches && widget.Catches(placement, point)) topmost = &widget;
    });
    return topmost;
}

std::vector<Canvas*> Canvases::InOrder() const {
    // Among equals, the one that was enabled later is in front.
    std::vector<Canvas*> sorted;
    // Inserting after equals keeps the order of enabling: canvases added with orders 0, 1, 0 come
    // out as first, third, second.
    for (Canvas* canvas : canvases)
        sorted.insert(std::ranges::upper_bound(sorted, canvas->order, {}, &Canvas::order), canvas);
    return sorted;
}

void RegisterUIComponents() {
    World::Register<Canvas, CanvasScaler, Raycaster, RectTransform, CanvasGroup, Mask, RowLayout, GridLayout, Image,
                    RawImage, Label, Button, Toggle, ToggleGroup, Slider, Pager>();
}

} // namespace Engine
