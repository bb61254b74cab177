#pragma once

#include "Engine/Scene/World.h"
#include "Scripts/Utilities/ParseUtilities.h"

#include <fmt/format.h>

namespace Borvane::Utilities {

/// Gives the target's component of the source's class, which is added if need be, the source's declared fields.
template <std::derived_from<Component> T>
T& CopyComponent(const T& source, SceneObject& target) {
    const Type& type = source.GetType();
    const auto isOfType = [&type](const auto& component) { return &component->GetType() == &type; };
    const auto components = target.Components();
    const auto existing = std::ranges::find_if(components, isOfType);
    const ComponentType* registered = World::Get().FindComponentType(type.name);

    Component& copy = existing != components.end()
                          ? **existing
                          : target.AddComponent(registered ? *registered : ComponentType::Of<T>());
    if (type.copy && &copy.GetType() == &type) type.copy(copy.Address(), source.Address(), {});
    copy.SetEnabled(source.IsEnabled());
    return static_cast<T&>(copy);
}

/// The name of the item's first field.
template <Described T>
std::string GetParameterNameFast(const T* item) {
    const auto& fields = TypeOf<T>().fields;
    return item && !fields.empty() ? std::string(fields.front().name) : "";
}

/// The first name in an item that is written as "{ name = value }".
template <class T>
std::string GetParameterNameSlow(const T* item) {
    std::string text = item ? fmt::to_string(*item) : "";
    std::erase_if(text, [](char letter) { return letter == '{' || letter == '}'; });
    return std::string(Trim(SplitAt(text, '=').front()));
}

} // namespace Borvane::Utilities
