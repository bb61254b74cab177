#pragma once

#include <string>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// Names and values.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Seconds for the whole request, or 0 for no limit.
    double timeout = 0;
    /// One redirect more than this is a connection error.
    int redirectLimit = 10;

    /// The value of the header whose name is spelled so, or the empty text.
    std::string Header(std::string_view name) const {
        for (const auto& [key, value] : headers)
            if (key == name) return value;
        return {};
    }
};

} // namespace Engine
