#pragma once

#include "Engine/Core/Codec.h"

namespace Engine {

/// An object to be sent or stored, with its members in the order in which they are added:
///
///     JsonObject().Add("coin", 5).Add("name", "Mochi").Text()
class JsonObject {
public:
    template <class T>
    JsonObject& Add(std::string_view name, const T& value) {
        members.Key(name);
        if constexpr (std::convertible_to<T, std::string_view>)
            members.String(value);
        else if constexpr (std::same_as<T, JsonNode>)
            members.Raw(value.Text());
        else
            WriteValue(value, members);
        return *this;
    }

    std::string Text() const { return '{' + members.Text() + '}'; }

private:
    JsonWriter members;
};

template <>
struct Codec<JsonObject> {
    static void Read(JsonObject& object, const JsonNode& node, const ReadContext&) {
        object = {};
        for (const JsonNode& member : node.Members()) object.Add(member.Key(), member);
    }
    static void Write(const JsonObject& object, JsonWriter& writer) { writer.Raw(object.Text()); }
};

} // namespace Engine
