#pragma once

#include "Engine/Core/Current.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// The area that is drawn on.
class Screen : public Current<Screen> {
public:
    explicit Screen(IVec2 size) : size(size) {}

    /// In pixels.
    static IVec2 Size() { return Get().size; }

private:
    IVec2 size;
};

} // namespace Engine
