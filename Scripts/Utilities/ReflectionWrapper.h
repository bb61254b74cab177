#pragma once

#include "Engine/Core/Type.h"
#include "Scripts/Namespace.h"

/// Questions about a type, answered from what its Describe declares.
namespace Borvane::ReflectionWrapper {

inline const Field* GetField(const Type& type, std::string_view name) {
    return type.FindField(name);
}

inline std::span<const Field> GetFields(const Type& type) {
    return type.fields;
}

/// The names of the fields, and then of the methods.
inline std::vector<std::string_view> GetMembers(const Type& type) {
    std::vector<std::string_view> names;
    names.reserve(type.fields.size() + type.methods.size());
    for (const Field& field : type.fields) names.push_back(field.name);
    for (const Method& method : type.methods) names.push_back(method.name);
    return names;
}

inline bool IsClass(const Type& type) {
    return type.kind == Type::Kind::Class;
}

inline bool IsEnum(const Type& type) {
    return type.kind == Type::Kind::Enum;
}

inline bool IsValueType(const Type& type) {
    return !IsClass(type);
}

inline const Type* GetBaseType(const Type& type) {
    return type.base;
}

inline bool IsAssignableFrom(const Type& type, const Type& other) {
    return other.Is(type);
}

} // namespace Borvane::ReflectionWrapper
