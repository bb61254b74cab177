/*
 * Checks and reads the members of a JSON object. The typed readers go through Member, which throws
 * a FieldError that names the full path of the member at fault. Object and Objects return nested
 * views with a longer prefix, so the path stays complete at any depth.
 */
#include "Backend/Protocol/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace Backend {

namespace {

constexpr std::size_t MaxNameLength = 256;

bool IsBase64(std::string_view text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet counts as padding. With none,
    // find_first_not_of gives npos, which min cuts to the size, as substr throws beyond it. "QUI="
    // leaves "=" and passes; "QU=I" leaves "=I" and fails.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(Alphabet), text.size()));
    return text.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "==");
}

} // namespace

Fields::Fields(const Json& object, std::string prefix) : object(object), prefix(std::move(prefix)) {}

template <typename Test>
const Json& Fields::Member(const std::string& name, const std::string& expected, Test isValid) const {
    // This must come before the lookup: on a const object, operator[] may not be given a key that
    // is absent.
    if (!Has(name)) throw FieldError(prefix + name, "is missing");
    if (!std::invoke(isValid, object[name])) throw FieldError(prefix + name, "must be " + expected);
    return object[name];
}

bool Fields::Has(const std::string& name) const {
    return object.contains(name) && !object[name].is_null();
}

bool Fields::Flag(const std::string& name) const {
    return Member(name, "true or false", &Json::is_boolean);
}

int Fields::Int(const std::string& name, int min, int max) const {
    // With a range from 0 to 10, 10 passes, while 11, -1 and 5.0 fail: a number written with a
    // fraction is not an integer here.
    return Member(name, fmt::format("an integer from {} to {}", min, max), [&](const Json& value) {
        // As a double, the largest unsigned number does not wrap around into the range.
        return value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max;
    });
}

double Fields::Number(const std::string& name) const {
    return Member(name, "a number", &Json::is_number);
}

std::string Fields::Text(const std::string& name) const {
    return Member(name, "a text", &Json::is_string);
}

std::string Fields::Name(const std::string& name) const {
    std::string text = Text(name);
    if (text.empty() || text.size() > MaxNameLength)
        throw FieldError(prefix + name, fmt::format("must be 1 to {} bytes long", MaxNameLength));
    return text;
}

std::string Fields::Base64(const std::string& name) const {
    std::string text = Text(name);
    if (!IsBase64(text)) throw FieldError(prefix + name, "must be Base64");
    return text;
}

Fields Fields::Object(const std::string& name) const {
    return Fields(Member(name, "an object", &Json::is_object), prefix + name + ".");
}

std::vector<Fields> Fields::Objects(const std::string& name) const {
    std::vector<Fields> elements;
    // The list's size before each insertion is the element's index, so a bad "id" in the first of
    // "items" is reported as "items[0].id".
    for (const Json& element : Member(name, "a list", &Json::is_array))
        elements.emplace_back(element, fmt::format("{}{}[{}].", prefix, name, elements.size()));
    return elements;
}

} // namespace Backend
