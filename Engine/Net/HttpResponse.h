#pragma once

#include <string>

namespace Engine {

enum class HttpResult {
    InProgress = 0,
    Success = 1,
    /// No answer came.
    ConnectionError = 2,
    /// The answer has a status of 400 or more.
    ProtocolError = 3,
    /// An answer came, but its body could not be taken in.
    DataProcessingError = 4,
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty exactly when the request succeeded.
    std::string error;

    /// A success or a protocol error, as the status says.
    static HttpResponse Answer(int status, std::string body = {}) {
        if (status < 400) return {HttpResult::Success, status, std::move(body)};
        return {HttpResult::ProtocolError, status, std::move(body), "HTTP status " + std::to_string(status)};
    }

    static HttpResponse ConnectionError(std::string error) {
        return {.result = HttpResult::ConnectionError, .error = std::move(error)};
    }

    static HttpResponse Timeout() { return ConnectionError("Request timeout"); }
};

} // namespace Engine
