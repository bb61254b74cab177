/*
 * Looks up a described type's members by name, and reads or converts fields through the functions
 * that their own types supply.
 */
#include "Engine/Core/Type.h"

#include "Engine/Core/JsonNode.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

/// Looks from the back, so that a derived type's member hides its base's.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

Value Field::Get(const void* object) const {
    return type().toValue(In(object));
}

const Field* Type::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const Method* Type::FindMethod(std::string_view methodName) const {
    return FindNamed(methods, methodName);
}

bool Type::Is(const Type& other) const {
    // Types are compared by address, so each must have a single Type object. The search climbs the
    // base chain until it ends in null.
    return this == &other || (base && base->Is(other));
}

void Type::ReadField(void* object, const JsonNode& member, const ReadContext& context) const {
    const Field* field = FindField(member.Key());
    // A lenient read leaves the field as it was when the name is unknown or the value null. A
    // strict one hands null to the field's own reader.
    if (!context.strict && (!field || member.IsNull())) return;
    if (!field) member.Fail(fmt::format("{} has no such field", name));
    field->type().read(field->locate(object), member, context);
}

} // namespace Engine
