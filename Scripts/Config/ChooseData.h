#pragma once

#include "Engine/Core/Reflection.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// The weight of one choice among several.
struct ChooseData {
    static void Describe(TypeBuilder<ChooseData>& type) { type.Field("ratio", &ChooseData::ratio); }

    float ratio = 0;
};

} // namespace Borvane
