#pragma once

#include "Engine/Core/Tracked.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>

namespace Engine {

/// Something to call, which can be recognised again: two callbacks are equal when they name the same function, or the
/// same method of the same object, or when one is a copy of the other. A result, such as a task, is dropped.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
    Callback(Function function) {
        Identity identity{};
        if constexpr (std::is_pointer_v<Function>) identity = IdentityOf(nullptr, function);
        target = std::make_shared<Target>(Target{std::move(function), identity, nullptr});
    }

    /// `{this, &Shop::OnCoinChanged}`. It falls silent when a tracked object has been destroyed.
    template <class Object, class Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Object*, Args...>
    Callback(Object* object, Method method) {
        const auto call = [object, method](Args... args) { (void)(object->*method)(std::forward<Args>(args)...); };
        target = std::make_shared<Target>(Target{call, IdentityOf(object, method), nullptr});
        if constexpr (std::derived_from<Object, Tracked>) target->owner = object->GetLifeline();
    }

    /// `{this, [this] { ... }}`. It falls silent when the owner has been destroyed.
    template <std::invocable<Args...> Function>
        requires std::is_class_v<Function>
    Callback(const Tracked* owner, Function function)
        : target(std::make_shared<Target>(Target{std::move(function), {}, owner->GetLifeline()})) {}

    /// False when empty, and when its object has been destroyed.
    explicit operator bool() const { return target && (!target->owner || target->owner->alive); }

    /// Does nothing when there is nothing to call.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = target; // The call may replace this very callback.
        running->call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.target == b.target) return true;
        return a.target && b.target && a.target->identity != Identity{} && a.target->identity == b.target->identity &&
               a.target->owner == b.target->owner;
    }

private:
    using Identity = std::array<const void*, 3>;

    struct Target {
        std::function<void(Args...)> call;
        Identity identity;
        std::shared_ptr<const Lifeline> owner;
    };

    template <class Pointer>
    static Identity IdentityOf(const void* object, Pointer code) {
        static_assert(sizeof(Pointer) <= 2 * sizeof(void*));
        Identity identity{object};
        std::memcpy(static_cast<void*>(&identity[1]), static_cast<const void*>(&code), sizeof(Pointer));
        return identity;
    }

    std::shared_ptr<Target> target;
};

} // namespace Engine
