#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Core/Tracked.h"

#include <concepts>
#include <stdexcept>
#include <string>

namespace Engine {

class EmptyReference : public std::logic_error {
public:
    explicit EmptyReference(std::string_view type)
        : std::logic_error("Use of a " + std::string(type) + " that is missing or has been destroyed") {}
};

/// A reference that does not own. It reads as empty once the object is destroyed, and throws when used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), lifeline(object ? object->GetLifeline() : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return object && lifeline && lifeline->alive ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* alive = Get()) return *alive;
        throw EmptyReference(TypeName<T>());
    }

    /// Empty unless the object is a Derived.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object = nullptr;
    std::shared_ptr<const Lifeline> lifeline;
};

} // namespace Engine
