#pragma once

#include "Engine/Core/Reflection.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// One house of the track that landed blocks fill.
struct HouseData {
    static void Describe(TypeBuilder<HouseData>& type) {
        type.Field("icon", &HouseData::icon).Field("level", &HouseData::level).Field("maxLevel", &HouseData::maxLevel);
    }

    std::string icon;
    int level = 0;
    /// The bricks that fill it.
    int maxLevel = 0;
};

} // namespace Borvane
