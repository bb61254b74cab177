#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A call that content makes to a component's described method. In JSON:
///
///     "ShopUI.OnClickButtonClose"                 on the nearest ShopUI from this object upwards
///     {"call": "SkinDialog.OnClickTab", "with": 2}   with a fixed argument
///     {"call": "Animator.Play", "on": "Logo", "with": "Wave"}   on another object
class Binding {
public:
    /// `offered` is the type of the argument that the caller passes on, if it has one.
    static Binding Read(const JsonNode& node, const ReadContext& context, const Type* offered);

    Binding Cloned(const CloneMap& clones) const;
    /// Does nothing once the component is gone.
    void Call(const Value& offered = {}) const;

private:
    Ref<Component> target;
    const Method* method = nullptr;
    Value fixedArgument;
};

/// A signal of a component that content can bind methods to as well: one binding, or a list. Those are called first,
/// and are the only handlers that a clone keeps.
template <class... Args>
class Event : public Signal<Args...> {
public:
    void operator()(Args... args) const {
        for (const Binding& binding : bindings) binding.Call(FirstOf(args...));
        Signal<Args...>::operator()(args...);
    }

private:
    friend struct Codec<Event>;

    static Value FirstOf() { return {}; }
    static Value FirstOf(const auto& first, const auto&...) { return ToValue(first); }

    std::vector<Binding> bindings;
};

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const JsonNode& node, const ReadContext& context) {
        const Type* const offered[] = {&TypeOf<std::remove_cvref_t<Args>>()..., nullptr};
        event.bindings.clear();
        for (const JsonNode& binding : node.IsArray() ? node.Elements() : std::vector{node})
            event.bindings.push_back(Binding::Read(binding, context, offered[0]));
    }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const CloneMap& clones) {
        to.bindings.clear();
        for (const Binding& binding : from.bindings) to.bindings.push_back(binding.Cloned(clones));
    }
};

} // namespace Engine
