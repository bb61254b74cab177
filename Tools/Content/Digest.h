#pragma once

#include "Tools/Content/Files.h"

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Content {

/// A fingerprint of a series of texts and files. It notices changes; it is no defence against forgery.
class Digest {
public:
    Digest& Add(std::string_view bytes) {
        const std::hash<std::string_view> hash;
        value = hash(fmt::format("{} {}", value, hash(bytes)));
        return *this;
    }

    Digest& AddFile(const Path& file) { return Add(ReadFile(file)); }

    std::string Text() const { return fmt::format("{:016x}", value); }

private:
    std::size_t value = 0;
};

} // namespace Content
