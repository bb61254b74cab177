#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

class Toggle;

/// Of the toggles that name it as their group, at most one is on.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void SwitchOffAllBut(const Toggle& kept) const;

    std::vector<Ref<Toggle>> toggles;
};

} // namespace Engine
