#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/UI/Control.h"

namespace Engine {

/// A row of panels that is dragged sideways and snaps to one of them. The panels are the children of its object.
class Pager final : public Control {
public:
    static void Describe(TypeBuilder<Pager>& type);

    /// The parent to give to a new panel.
    SceneObject& Content() const { return Object(); }
    int PanelCount() const { return Content().ChildCount(); }
    /// The panel that it rests on or is heading for.
    int CenteredPanel() const { return centered; }

    /// An index beyond either end means the panel at that end.
    void GoToPanel(int index);
    void GoToNextPanel() { GoToPanel(centered + 1); }
    void GoToPreviousPanel() { GoToPanel(centered - 1); }

    void Adjust(Placement& placement) override;
    void OnPress(Vec2 point) override;
    void OnRelease() override;
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 point) override;

    /// The centred panel has changed: the new one, and the one before.
    Event<int, int> onPanelCentered;
    /// The player has dragged to another panel.
    Event<int> onPanelSelected;

private:
    struct Grip {
        float x;
        float scroll;
    };

    void OnUpdate() override;
    int Clamped(int index) const;

    /// With 0, a panel is as wide as the pager.
    float panelWidth = 0;
    float spacing = 0;
    /// The rate at which the remaining way shrinks, per second.
    float snapSpeed = 12;
    /// The share of a panel that a drag must cover to turn the page.
    float turnThreshold = 0.12f;

    int centered = 0;
    /// Counted in panels.
    float scroll = 0;
    float pitch = 1;
    std::optional<Grip> grip;
};

} // namespace Engine
