#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Writes JSON without spaces or line breaks.
class JsonWriter {
public:
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// With the fewest digits that read back the same, and always with a fraction or an exponent: 2.0, 0.1.
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);
    void Null() { Append("null"); }
    /// A value that is JSON already.
    void Raw(std::string_view json) { Append(json); }

    void BeginArray() { Append("["); }
    void EndArray() { text += ']'; }
    void BeginObject() { Append("{"); }
    void Key(std::string_view name);
    void EndObject() { text += '}'; }

    const std::string& Text() const { return text; }

private:
    void Append(std::string_view token);

    std::string text;
};

} // namespace Engine
