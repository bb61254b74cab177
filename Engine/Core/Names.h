#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of types and enumerators, taken from the compiler so that no table repeats them.
namespace Engine {

namespace Detail {

/// From "... [T = Borvane::Block]" takes "Block".
constexpr std::string_view NameInSignature(std::string_view signature) {
    std::string_view name = signature.substr(signature.find(" = ") + 3);
    name = name.substr(0, name.find_first_of(";]"));
    const auto scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

/// Empty for a value without a name, which the compiler writes as a cast: "(Colour)7".
template <auto Value>
constexpr std::string_view EnumeratorName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const char last = signature[signature.find_last_not_of("0123456789]")];
    return last == ')' ? std::string_view() : NameInSignature(signature);
}

} // namespace Detail

/// The type's name without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return Detail::NameInSignature(__PRETTY_FUNCTION__);
}

struct Enumerator {
    std::string_view name;
    int value;
};

/// The enumerators of a scoped enumeration whose values lie from 0 to 63.
template <class E>
std::span<const Enumerator> Enumerators() {
    static const auto named = []<int... Values>(std::integer_sequence<int, Values...>) {
        std::vector<Enumerator> all{{Detail::EnumeratorName<static_cast<E>(Values)>(), Values}...};
        std::erase_if(all, [](const Enumerator& enumerator) { return enumerator.name.empty(); });
        return all;
    }(std::make_integer_sequence<int, 64>());
    return named;
}

/// Empty for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
    for (const Enumerator& enumerator : Enumerators<E>())
        if (enumerator.value == static_cast<int>(value)) return enumerator.name;
    return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const Enumerator& enumerator : Enumerators<E>())
        if (enumerator.name == name) return static_cast<E>(enumerator.value);
    return std::nullopt;
}

} // namespace Engine
