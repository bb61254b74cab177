#pragma once

#include "Engine/Core/Reflection.h"
#include "RavloSDK/Namespace.h"

// Reading what the back-end sends. A value of the wrong type throws a ContentError that names it.
namespace Ravlo {

/// A record passes over members that it does not know, since the back-end may be newer than the app.
template <class T>
T ValueOf(const JsonNode& value) {
    // Null will do for a text, a list or a record, but not for a number or a flag.
    if (std::is_class_v<T> && value.IsNull()) return T{};
    return ReadAs<T>(value, {.strict = false});
}

/// The default of T when the object has no such member.
template <class T>
T MemberOf(const JsonNode& object, std::string_view name) {
    const auto member = object.Find(name);
    return member ? ValueOf<T>(*member) : T{};
}

/// The member, unless it is absent or null.
inline std::optional<JsonNode> FindValue(const JsonNode& object, std::string_view name) {
    const auto member = object.Find(name);
    return member && !member->IsNull() ? member : std::nullopt;
}

} // namespace Ravlo
