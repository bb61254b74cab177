#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// A widget that is seen. Touches pass through it unless it says otherwise.
class Graphic : public Widget {
public:
    static void Describe(TypeBuilder<Graphic>& type) { type.Field("blocksTouches", &Graphic::blocksTouches); }

    bool Catches(const Placement& placement, Vec2 point) const override {
        return blocksTouches && placement.Covers(point);
    }

    bool blocksTouches = false;
};

} // namespace Engine
