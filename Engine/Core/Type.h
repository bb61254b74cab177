#pragma once

#include "Engine/Core/Names.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Engine {

class JsonNode;
class JsonWriter;
class Tracked;
struct Type;

/// A plain value of any of the simple types, or nothing. Enumerators count as their numbers.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

struct ReadContext {
    /// The component being read, from which references to other objects are looked up.
    Tracked* owner = nullptr;
    /// Content may name only fields that exist. A stored record may come from another version, and may name others.
    bool strict = true;
};

/// Maps each original to its clone, so that references within a cloned tree stay within it.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

struct Field {
    std::string_view name;
    const Type& (*type)();
    /// Gives the field's address within an object of the described type.
    std::function<void*(void* object)> locate;

    const void* In(const void* object) const { return locate(const_cast<void*>(object)); }
    Value Get(const void* object) const;
};

/// A method that content can name. It has no parameter, or one of a simple type.
struct Method {
    std::string_view name;
    /// Null when it has none.
    const Type* parameter;
    std::function<Value(void* object, const Value& argument)> call;
};

/// What is known about a type at run time. TypeOf<T>() gives it; objects are passed by the address of the whole T.
struct Type {
    enum class Kind { Value, Enum, Class };

    std::string_view name;
    Kind kind = Kind::Value;
    const Type* base = nullptr;
    /// Those of the base come first.
    std::vector<Field> fields;
    std::vector<Method> methods;
    std::span<const Enumerator> enumerators;

    /// Null for a type that is no plain value, such as a component.
    std::shared_ptr<void> (*make)() = nullptr;
    void (*read)(void* object, const JsonNode& node, const ReadContext& context) = nullptr;
    void (*write)(const void* object, JsonWriter& writer) = nullptr;
    void (*copy)(void* to, const void* from, const CloneMap& clones) = nullptr;
    Value (*toValue)(const void* object) = nullptr;

    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    /// True for the type itself and for its bases.
    bool Is(const Type& other) const;

    /// Reads one member of a JSON object into the field of its name.
    void ReadField(void* object, const JsonNode& member, const ReadContext& context) const;
};

} // namespace Engine
