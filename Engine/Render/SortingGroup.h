#pragma once

#include "Engine/Scene/ComponentType.h"

namespace Engine {

/// Whatever is drawn on this object and below it is sorted among itself, and takes its turn as one. See DrawList.
class SortingGroup final : public Component {
public:
    static void Describe(TypeBuilder<SortingGroup>& type) { type.Field("order", &SortingGroup::order); }

    int order = 0;
};

} // namespace Engine
