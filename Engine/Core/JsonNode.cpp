/*
 * Wraps a parsed JSON tree in light nodes that know their path, so that a wrong value can be
 * reported by its place in the text. Parse builds the tree once; nodes reached from the root
 * through Elements, Members, Find or operator[] point into it and share its ownership. The typed
 * readers check the kind through Expect, whose failures end in Fail, which puts source and path
 * before the problem.
 */
#include "Engine/Core/JsonNode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

// Must not change once parsed: nodes hold plain pointers into root, which their shared ownership
// of the document keeps valid.
struct JsonNode::Document {
    std::string source;
    Json root;
};

JsonNode::JsonNode(std::shared_ptr<const Document> document, const Json& value, std::string path, std::string key)
    : document(std::move(document)), value(&value), path(std::move(path)), key(std::move(key)) {}

JsonNode JsonNode::Parse(std::string_view text, std::string source) {
    // What reads a document recurses, so its depth must not be up to the file.
    constexpr int DeepestNesting = 100;
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        // A ContentError is no Json::exception, so the handler below lets it through unaltered.
        if (depth > DeepestNesting) throw ContentError(source + ": nested too deeply");
        return true;
    };

    try {
        // The source is copied, not moved, since limitDepth and the handler still read it.
        const auto document = std::make_shared<const Document>(Document{source, Json::parse(text, limitDepth)});
        return {document, document->root, "", ""};
    } catch (const Json::exception& error) {
        // The message ends by quoting the text, which may hold a secret; its line and column say enough.
        std::string_view message = error.what();
        message = message.substr(0, message.find("; last read"));
        // Drops the library's bracketed error id, which ends at the first space. Without a space,
        // npos + 1 wraps to 0 and the message stays whole.
        throw ContentError(fmt::format("{}: {}", source, message.substr(message.find(' ') + 1)));
    }
}

bool JsonNode::IsNull() const {
    return value->is_null();
}

bool JsonNode::IsBool() const {
    return value->is_boolean();
}

bool JsonNode::IsInteger() const {
    return value->is_number_integer();
}

bool JsonNode::IsNumber() const {
    return value->is_number();
}

bool JsonNode::IsString() const {
    return value->is_string();
}

bool JsonNode::IsArray() const {
    return value->is_array();
}

bool JsonNode::IsObject() const {
    return value->is_object();
}

bool JsonNode::Bool() const {
    Expect(IsBool(), "true or false");
    return value->get<bool>();
}

std::int64_t JsonNode::Integer(std::int64_t min, std::int64_t max) const {
    Expect(IsInteger(), "a whole number");
    const auto number = value->get<std::int64_t>();
    // A value above INT64_MAX is held unsigned and turns negative here: 9223372036854775808
    // becomes INT64_MIN, which the default range would let through.
    const bool wrapped = value->is_number_unsigned() && number < 0;
    if (wrapped || number < min || number > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return number;
}

double JsonNode::Number() const {
    Expect(IsNumber(), "a number");
    return value->get<double>();
}

// The reference points into the document, so it holds only while some node of that document lives.
const std::string& JsonNode::String() const {
    Expect(IsString(), "a text");
    return value->get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::Elements() const {
    Expect(IsArray(), "a list");
    std::vector<JsonNode> elements;
    elements.reserve(value->size());
    for (const Json& element : *value)
        elements.push_back({document, element, fmt::format("{}[{}]", path, elements.size()), ""});
    return elements;
}

std::vector<JsonNode> JsonNode::Members() const {
    Expect(IsObject(), "an object");
    std::vector<JsonNode> members;
    members.reserve(value->size());
    for (const auto& [name, member] : value->get_ref<const Json::object_t&>()) members.push_back(Member(name, member));
    return members;
}

JsonNode JsonNode::operator[](std::string_view member) const {
    if (auto found = Find(member)) return *std::move(found);
    Fail(fmt::format("\"{}\" is missing", member));
}

std::optional<JsonNode> JsonNode::Find(std::string_view member) const {
    Expect(IsObject(), "an object");
    const auto found = value->find(member);
    // A member whose value is null is still found; only an absent one gives nullopt.
    if (found == value->end()) return std::nullopt;
    return Member(member, *found);
}

std::string JsonNode::Text() const {
    return value->dump();
}

void JsonNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", problem));
}

JsonNode JsonNode::Member(std::string_view name, const Json& member) const {
    return {document, member, fmt::format("{}{}{}", path, path.empty() ? "" : ".", name), std::string(name)};
}

void JsonNode::Expect(bool satisfied, std::string_view what) const {
    if (!satisfied) Fail(fmt::format("expected {}", what));
}

} // namespace Engine
