/*
 * Builds the JSON envelope that every answer made here shares, and formats dates. The public
 * functions differ in the HTTP status, the code and the data that they pass to Envelope, which
 * derives "isSuccess" from the status code alone.
 */
#include "Backend/Protocol/Envelope.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace Backend {

namespace {

std::string Envelope(int statusCode, std::string_view code, std::string_view message, const Json& data) {
    const Json envelope = {{"data", data},
                           {"isSuccess", statusCode == 200},
                           {"statusCode", statusCode},
                           {"success", {{"code", code}, {"message", message}}}};
    // Invalid UTF-8, which a message or data may contain, is replaced; by default dump would throw
    // on it.
    return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string_view ErrorCode(int status) {
    switch (status) {
    case 401: return "UNAUTHORIZED";
    case 404: return "NOT_FOUND";
    case 413: return "BODY_TOO_LARGE";
    // For example, 400 gives BAD_REQUEST and 503 gives SERVER_ERROR.
    default: return status < 500 ? "BAD_REQUEST" : "SERVER_ERROR";
    }
}

} // namespace

Response LoggedIn(const Json& data) {
    return {200, Envelope(200, "LOGIN_SUCCESS", "Login success.", data)};
}

Response Found(const Json& data) {
    return {200, Envelope(200, "GET_SUCCESS", "Get data success.", data)};
}

Response Updated(const Json& data) {
    return {200, Envelope(200, "UPDATE_SUCCESS", "Update success.", data)};
}

Response Updated() {
    return Updated(Json::object());
}

Response Refused(std::string_view code, std::string_view message, const Json& data) {
    // The two codes differ on purpose: HTTP says 200, while the 409 inside makes "isSuccess"
    // false.
    return {200, Envelope(409, code, message, data)};
}

Response Refused(std::string_view code, std::string_view message) {
    return Refused(code, message, nullptr);
}

Response Failed(int status, std::string_view message) {
    return {status, Envelope(status, ErrorCode(status), message, nullptr)};
}

std::string DateText(Time time) {
    return fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

} // namespace Backend
