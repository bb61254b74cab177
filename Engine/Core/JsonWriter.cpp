/*
 * Builds JSON text token by token, with no stack of open arrays and objects. Append decides on a
 * comma from the last character alone, so closing brackets and the colon after a key bypass it.
 */
#include "Engine/Core/JsonWriter.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {
namespace {

template <class Real>
std::string RealToken(Real value) {
    // JSON has no infinity, and what is written must be readable again.
    std::string token = fmt::format("{}", std::isfinite(value) ? value : 0);
    // A whole 2 becomes 2.0, while 1e+20 stays as it is.
    return token.find_first_of(".e") == std::string::npos ? token + ".0" : token;
}

} // namespace

void JsonWriter::Bool(bool value) {
    Append(value ? "true" : "false");
}

void JsonWriter::Integer(std::int64_t value) {
    Append(std::to_string(value));
}

void JsonWriter::Number(float value) {
    Append(RealToken(value));
}

void JsonWriter::Number(double value) {
    Append(RealToken(value));
}

void JsonWriter::String(std::string_view value) {
    // Invalid UTF-8 is replaced, where dump would throw by default.
    Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    text += ':';
}

void JsonWriter::Append(std::string_view token) {
    if (!text.empty() && text.back() != '[' && text.back() != '{' && text.back() != ':') text += ',';
    text += token;
}

} // namespace Engine
