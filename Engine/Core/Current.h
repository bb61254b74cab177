#pragma once

#include "Engine/Core/Names.h"

#include <stdexcept>
#include <string>

namespace Engine {

/// Base of a system of which there is one at a time. The Runtime owns it; static accessors reach it through Get().
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Get() {
        if (!current) throw std::logic_error("There is no " + std::string(TypeName<T>()) + " outside a Runtime");
        return static_cast<T&>(*current);
    }

protected:
    Current() {
        if (current) throw std::logic_error("There is a " + std::string(TypeName<T>()) + " already");
        current = this;
    }
    ~Current() { current = nullptr; }

private:
    static inline Current* current = nullptr;
};

} // namespace Engine
