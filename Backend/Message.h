#pragma once

#include <cstddef>
#include <string>

namespace Backend {

/// A request with a longer body is answered 413.
constexpr std::size_t MaxBodySize = 1 << 20;

struct Request {
    std::string method;
    std::string path;
    /// The value of the Authorization header.
    std::string authorization;
    std::string body;
};

struct Response {
    int status = 200;
    std::string body;
};

} // namespace Backend
