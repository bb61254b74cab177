#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// Fades its object and all below it as one, or lets touches pass through them. At alpha 0 they take none either.
class CanvasGroup final : public Widget {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type) {
        type.Field("alpha", &CanvasGroup::alpha).Field("takesTouches", &CanvasGroup::takesTouches);
    }

    void Adjust(Placement& placement) override {
        placement.tint = placement.tint.Faded(alpha);
        placement.takesTouches = placement.takesTouches && takesTouches;
    }

    float alpha = 1;
    bool takesTouches = true;
};

} // namespace Engine
