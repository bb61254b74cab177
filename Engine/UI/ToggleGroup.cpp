/*
 * Lists the toggles of a group and switches off those that must give way.
 */
#include "Engine/UI/ToggleGroup.h"

#include "Engine/UI/Toggle.h"

namespace Engine {

void ToggleGroup::Add(Toggle& toggle) {
    std::erase(toggles, nullptr);
    toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase(toggles, Ref(toggle));
}

void ToggleGroup::SwitchOffAllBut(const Toggle& kept) const {
    // Works on a copy, since a listener may change the list meanwhile.
    for (const Ref<Toggle>& toggle : std::vector(toggles))
        if (toggle && toggle.Get() != &kept) toggle->SetOn(false);
}

} // namespace Engine
