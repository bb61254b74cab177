/*
 * Keeps a scroll position, counted in panels, and lays the children out around it. A press records
 * a grip, drags move the scroll relative to it, and the release picks the panel to centre. While
 * nothing grips the row, each update eases the scroll towards that panel. Adjust also sets the
 * pitch by which drags are converted from points to panels.
 */
#include "Engine/UI/Pager.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// Beyond the first and the last panel, the row follows the finger only this much.
constexpr float Overscroll = 0.3f;

} // namespace

void Pager::Describe(TypeBuilder<Pager>& type) {
    type.Extends<Control>()
        .Field("panelWidth", &Pager::panelWidth)
        .Field("spacing", &Pager::spacing)
        .Field("snapSpeed", &Pager::snapSpeed)
        .Field("turnThreshold", &Pager::turnThreshold)
        .Field("onPanelCentered", &Pager::onPanelCentered)
        .Field("onPanelSelected", &Pager::onPanelSelected);
}

void Pager::GoToPanel(int index) {
    const int before = std::exchange(centered, Clamped(index));
    if (centered != before) onPanelCentered(centered, before);
}

void Pager::Adjust(Placement& placement) {
    const Rect& bounds = placement.rect;
    const Vec2 size(panelWidth > 0 ? panelWidth : bounds.Size().x, bounds.Size().y);
    // At least 1, because OnDrag divides by it.
    pitch = std::max(size.x + spacing, 1.f);
    for (int i = 0; i < PanelCount(); ++i) {
        RectTransform& panel = RectTransform::Of(Content().Child(i));
        panel.size = size;
        panel.PlaceAt(bounds.Center() - size / 2.f + Vec2((i - scroll) * pitch, 0), bounds);
    }
}

void Pager::OnPress(Vec2 point) {
    grip = {point.x, scroll};
}

void Pager::OnDrag(Vec2 point) {
    if (!grip) return;
    const float wanted = grip->scroll - (point.x - grip->x) / pitch;
    // Clamping the count itself yields the last index, or 0 without panels. With three panels, a
    // wanted scroll of 3 is allowed 2 and ends up at 2.3.
    const float allowed = std::clamp<float>(wanted, 0, Clamped(PanelCount()));
    scroll = std::lerp(allowed, wanted, Overscroll);
}

void Pager::OnRelease() {
    if (!grip) return;
    // Taking the grip away also lets OnUpdate move the row again.
    const float dragged = scroll - std::exchange(grip, {})->scroll;
    if (std::abs(dragged) < turnThreshold) return;

    const int before = centered;
    // The threshold is taken off before rounding in the direction of the drag. At 0.12, a drag
    // from 1 to 1.2 gives the ceiling of 1.08, which is panel 2.
    GoToPanel(static_cast<int>(dragged > 0 ? std::ceil(scroll - turnThreshold) : std::floor(scroll + turnThreshold)));
    if (centered != before) onPanelSelected(centered);
}

void Pager::OnUpdate() {
    GoToPanel(centered); // Panels may have been taken away.
    if (grip) return;
    // The exponential makes the easing independent of the frame rate: two short steps cover as
    // much as one long one.
    scroll = std::lerp(static_cast<float>(centered), scroll, std::exp(-snapSpeed * Time::Delta(TimeBase::Real)));
    if (std::abs(scroll - centered) * pitch < 0.5f) scroll = centered;
}

int Pager::Clamped(int index) const {
    return std::max(0, std::min(index, PanelCount() - 1));
}

} // namespace Engine
