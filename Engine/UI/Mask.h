#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// What is below its object is seen and touched only within the object's rectangle.
class Mask final : public Widget {
public:
    void Adjust(Placement& placement) override { placement.clip = placement.clip.Intersection(placement.ScreenRect()); }
};

} // namespace Engine
