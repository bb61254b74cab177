#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Names.h"
#include "Scripts/Namespace.h"

#include <fmt/core.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

namespace Borvane {

/// One value for a screen, kept as the type that the screen will ask for: any text as a `std::string`, and anything
/// that can be called as a `Callback<>` or a `Callback<bool>`.
class Parameter {
public:
    template <class T>
        requires(!std::same_as<T, Parameter>)
    Parameter(T given) {
        if constexpr (std::is_null_pointer_v<T>) {
            value.reset();
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            value = std::string(std::move(given));
        } else if constexpr (std::invocable<T&>) {
            value = Callback<>(std::move(given));
        } else if constexpr (std::invocable<T&, bool>) {
            value = Callback<bool>(std::move(given));
        } else {
            static_assert(!requires { &T::operator(); }, "A screen's action takes nothing, or a bool");
            value = std::move(given);
        }
    }

    /// Null when it holds something else.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&value);
    }

private:
    std::any value;
};

/// What a screen is opened with, by position: `{"Go to the shop?", true, [this] { OpenShop(); }}`.
class Parameters {
public:
    Parameters() = default;
    Parameters(std::initializer_list<Parameter> list) : list(list) {}

    /// Throws when there is no T at this position.
    template <class T>
    const T& Required(std::size_t index) const {
        if (const T* value = Find<T>(index)) return *value;
        throw std::invalid_argument(fmt::format("The screen's parameter {} must be a {}", index, TypeName<T>()));
    }

    /// Anything but a T counts as absent.
    template <class T>
    T Optional(std::size_t index, T whenAbsent = {}) const {
        const T* value = Find<T>(index);
        return value ? *value : whenAbsent;
    }

private:
    template <class T>
    const T* Find(std::size_t index) const {
        return index < list.size() ? list[index].As<T>() : nullptr;
    }

    std::vector<Parameter> list;
};

} // namespace Borvane
