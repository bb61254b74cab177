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
namespace {

void Walk(SceneObject& object, const Placement& placement, const Canvases::Visitor& visit) {
    if (placement.tint.a <= 0) return;
    ForEachWidget(object, [&](Widget& widget) { visit(widget, placement); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActiveSelf() && !child.GetComponent<Canvas>()) Walk(child, placement.Descend(child), visit);
    }
}

void Draw(const Canvas& canvas, Painter& painter) {
    const Placement whole = canvas.Place();
    Walk(canvas.Object(), whole, [&](Widget& widget, const Placement& placement) {
        painter.SetTransform(placement.toScreen);
        painter.SetClip(placement.clip);
        widget.Draw(painter, placement);
    });
    painter.SetClip(whole.clip);
}

} // namespace

void Canvases::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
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
    for (const Canvas* canvas : Get().InOrder()) Walk(canvas->Object(), canvas->Place(), visit);
}

Ref<Widget> Canvases::TargetAt(Vec2 point) {
    Widget* topmost = nullptr;
    Visit([&](Widget& widget, const Placement& placement) {
        if (placement.takesTouches && widget.Catches(placement, point)) topmost = &widget;
    });
    return topmost;
}

std::vector<Canvas*> Canvases::InOrder() const {
    // Among equals, the one that was enabled later is in front.
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : canvases)
        sorted.insert(std::ranges::upper_bound(sorted, canvas->order, {}, &Canvas::order), canvas);
    return sorted;
}

void RegisterUIComponents() {
    World::Register<Canvas, CanvasScaler, Raycaster, RectTransform, CanvasGroup, Mask, RowLayout, GridLayout, Image,
                    RawImage, Label, Button, Toggle, ToggleGroup, Slider, Pager>();
}

} // namespace Engine
