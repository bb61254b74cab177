#pragma once

#include <memory>

namespace Engine {

/// Owns something that a C library made, and gives it back through that library's function.
template <class T, void (*Free)(T*)>
struct Handle : std::unique_ptr<T, void (*)(T*)> {
    explicit Handle(T* owned = nullptr) : std::unique_ptr<T, void (*)(T*)>(owned, Free) {}
};

} // namespace Engine
