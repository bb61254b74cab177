#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// A file or text that is missing, or does not hold what it should. The message says where.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON document that knows where it stands. Whatever is not as expected throws a ContentError such as
/// "Templates/Shop.json: children[2].Label.size: expected a number".
class JsonNode {
public:
    /// `source` names the text in errors.
    static JsonNode Parse(std::string_view text, std::string source);

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    double Number() const;
    const std::string& String() const;
    std::vector<JsonNode> Elements() const;
    /// In the order in which they are written.
    std::vector<JsonNode> Members() const;

    JsonNode operator[](std::string_view member) const;
    std::optional<JsonNode> Find(std::string_view member) const;

    /// The name of this member in its object.
    const std::string& Key() const { return key; }

    /// The value as JSON, without spaces.
    std::string Text() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string path,
             std::string key);

    JsonNode Member(std::string_view name, const nlohmann::ordered_json& member) const;
    void Expect(bool satisfied, std::string_view what) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;
    std::string path;
    std::string key;
};

} // namespace Engine
