#pragma once

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A class of components: its fields, and how to make one.
struct ComponentType {
    const Type& description;
    std::unique_ptr<Component> (*make)();

    template <std::derived_from<Component> T>
    static const ComponentType& Of() {
        static const ComponentType type{TypeOf<T>(),
                                        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
        return type;
    }
};

} // namespace Engine
