#pragma once

#include "Backend/Protocol/Json.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Backend {

class FieldError : public std::runtime_error {
public:
    FieldError(const std::string& path, const std::string& problem) : std::runtime_error(path + " " + problem) {}
};

/// Reads the members of a JSON object that came from outside, and which must outlive this view of it.
/// A member that is missing or not what was asked for throws FieldError; nothing is converted.
class Fields {
public:
    explicit Fields(const Json& object, std::string prefix = "");

    /// Whether the member is there and not null.
    bool Has(const std::string& name) const;

    bool Flag(const std::string& name) const;
    int Int(const std::string& name, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
    int Count(const std::string& name) const { return Int(name, 0); }
    double Number(const std::string& name) const;
    std::string Text(const std::string& name) const;
    /// A text that is neither empty nor longer than an identifier has reason to be.
    std::string Name(const std::string& name) const;
    /// A text in padded Base64, still encoded.
    std::string Base64(const std::string& name) const;
    Fields Object(const std::string& name) const;
    std::vector<Fields> Objects(const std::string& name) const;

private:
    template <typename Test>
    const Json& Member(const std::string& name, const std::string& expected, Test isValid) const;

    const Json& object;
    std::string prefix;
};

} // namespace Backend
