#pragma once

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Content {

class Error : public std::runtime_error {
public:
    template <typename... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Does the work, and puts the place (a file, or something within one) in front of the message of any error.
template <typename Work>
decltype(auto) Within(const std::string& place, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (const std::exception& error) {
        throw Error("{}: {}", place, error.what());
    }
}

} // namespace Content
