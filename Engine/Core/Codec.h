/*
 * Converts between JSON and typed values, choosing the code for each type at compile time through
 * specialisations of one template. Callers use ReadValue, ReadAs, WriteValue and CopyValue, and
 * the codecs of optionals, lists and maps call these again for what they hold, so nested types
 * combine. Reading fills a value that already exists: some codecs replace it whole, while others
 * keep what the JSON leaves out.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/JsonNode.h"
#include "Engine/Core/JsonWriter.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Type.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <map>

namespace Engine {

/// How a T is read from JSON. A specialisation has `Read`; it adds `Write` if a T can be stored, and `Copy` if cloning
/// takes more than an assignment.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const JsonNode& node, const ReadContext& context = {}) {
    Codec<T>::Read(value, node, context);
}

// Starts from T{}, so whatever the codec would keep is the default: `[1, 2]` read as a vector of
// three gives 1, 2, 0.
template <class T>
T ReadAs(const JsonNode& node, const ReadContext& context = {}) {
    T value{};
    ReadValue(value, node, context);
    return value;
}

template <class T>
void WriteValue(const T& value, JsonWriter& writer) {
    // The choice is made per type at compile time, but a missing Write shows only at run time. A
    // list of colours does have a Write, so it opens its array and throws at the first element,
    // while an empty list is written without trouble.
    if constexpr (requires { Codec<T>::Write(value, writer); })
        Codec<T>::Write(value, writer);
    else
        throw std::logic_error("A " + std::string(TypeName<T>()) + " cannot be written as JSON");
}

template <class T>
void CopyValue(T& to, const T& from, const CloneMap& clones) {
    // Lists and maps define Copy just to pass the clone map on to their elements; a plain
    // assignment would skip the elements' own Copy.
    if constexpr (requires { Codec<T>::Copy(to, from, clones); })
        Codec<T>::Copy(to, from, clones);
    else
        to = from;
}

template <>
struct Codec<bool> {
    static void Read(bool& value, const JsonNode& node, const ReadContext&) { value = node.Bool(); }
    static void Write(bool value, JsonWriter& writer) { writer.Bool(value); }
};

template <std::signed_integral T>
struct Codec<T> {
    static void Read(T& value, const JsonNode& node, const ReadContext&) {
        // The limits are those of T, such as -128 and 127 for eight bits, so a number within them
        // survives the cast unchanged.
        value = static_cast<T>(node.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(T value, JsonWriter& writer) { writer.Integer(value); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(T& value, const JsonNode& node, const ReadContext&) {
        constexpr double Largest = std::numeric_limits<T>::max();
        // Converting a double beyond a float's range is undefined, so 1e300 becomes the largest
        // float instead.
        value = static_cast<T>(std::clamp(node.Number(), -Largest, Largest));
    }
    static void Write(T value, JsonWriter& writer) { writer.Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const JsonNode& node, const ReadContext&) { value = node.String(); }
    static void Write(const std::string& value, JsonWriter& writer) { writer.String(value); }
};

/// Read by name or by number, and written as the number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const JsonNode& node, const ReadContext& context) {
        using Limits = std::numeric_limits<std::underlying_type_t<E>>;
        if (!node.IsString()) {
            value = static_cast<E>(node.Integer(Limits::min(), Limits::max()));
            // Unless the context is strict, a number without a name is kept, and Write stores the
            // same number again. An unknown name fails either way.
            if (context.strict && EnumName(value).empty())
                node.Fail("no " + std::string(TypeName<E>()) + " has this number");
        } else {
            value = Named(node.String(), node);
        }
    }
    static void Write(E value, JsonWriter& writer) { writer.Integer(static_cast<std::int64_t>(value)); }

    // Also serves maps, whose keys are member names and not nodes of their own; the second
    // argument is there to report a failure.
    static E Named(const std::string& name, const JsonNode& where) {
        if (const auto value = EnumFromName<E>(name)) return *value;
        where.Fail("\"" + name + "\" is no " + std::string(TypeName<E>()));
    }
};

/// `[1, 2]` sets the first two components and keeps the rest; a lone number sets all.
template <glm::length_t Length, class T>
struct Codec<glm::vec<Length, T>> {
    static void Read(glm::vec<Length, T>& value, const JsonNode& node, const ReadContext&) {
        if (node.IsNumber()) {
            value = glm::vec<Length, T>(ReadAs<T>(node));
            return;
        }
        const auto elements = node.Elements();
        // A vector of three takes two or three elements. A single value has to be given as a bare
        // number, not as a list of one.
        if (elements.size() < 2 || elements.size() > Length)
            node.Fail("expected " + std::to_string(Length) + " numbers");
        for (glm::length_t i = 0; i < std::ssize(elements); ++i) value[i] = ReadAs<T>(elements[i]);
    }
};

/// `[x, y, width, height]`
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const JsonNode& node, const ReadContext&) {
        // Checked here because the vector codec below would also accept two or three numbers and
        // leave the rest at zero.
        if (node.Elements().size() != 4) node.Fail("expected x, y, width and height");
        const auto numbers = ReadAs<Vec4>(node);
        // The last two numbers are a size, not the opposite corner: `[10, 20, 30, 40]` starts at
        // 10, 20 and is 30 wide and 40 high.
        value = Rect::FromSize({numbers.x, numbers.y}, {numbers.z, numbers.w});
    }
};

template <>
struct Codec<Color> {
    static void Read(Color& value, const JsonNode& node, const ReadContext&) {
        const auto parsed = Color::Parse(node.String());
        if (!parsed) node.Fail("expected a colour such as \"#FF7A6B\"");
        value = *parsed;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const JsonNode& node, const ReadContext& context) {
        if (node.IsNull()) return value.reset();
        // A value already present is read into, not replaced: 1, 2, 3 with `[7, 8]` becomes 7, 8,
        // 3. An empty optional gets a default value first.
        ReadValue(value ? *value : value.emplace(), node, context);
    }
    static void Write(const std::optional<T>& value, JsonWriter& writer) {
        if (!value) return writer.Null();
        WriteValue(*value, writer);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const JsonNode& node, const ReadContext& context) {
        // Unlike a map, a list is replaced: its old elements do not show through in the new ones.
        list.clear();
        for (const JsonNode& element : node.Elements()) list.push_back(ReadAs<T>(element, context));
    }
    static void Write(const std::vector<T>& list, JsonWriter& writer) {
        writer.BeginArray();
        for (const T& element : list) WriteValue(element, writer);
        writer.EndArray();
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& clones) {
        // Elements that exist already are copied over in place; surplus ones are dropped and
        // lacking ones are added as defaults.
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], clones);
    }
};

/// An object whose members' names are the keys: texts, or names of enumerators. Reading adds to what is there.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    // Reading `{"b": 2}` into a map that holds a = 1 leaves both. A key that is present already
    // has its value read into, so nested values can be changed in part.
    static void Read(std::map<Key, T, Order>& map, const JsonNode& node, const ReadContext& context) {
        for (const JsonNode& member : node.Members()) {
            if constexpr (std::is_enum_v<Key>)
                ReadValue(map[Codec<Key>::Named(member.Key(), member)], member, context);
            else
                ReadValue(map[member.Key()], member, context);
        }
    }
    static void Copy(std::map<Key, T, Order>& to, const std::map<Key, T, Order>& from, const CloneMap& clones) {
        // Copying, unlike reading, has to drop the keys that the source does not have.
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, clones);
    }
};

} // namespace Engine
