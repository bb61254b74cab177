#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Fuzz {

/// Stops the fuzzer where an input broke a promise that the reader makes.
[[noreturn]] inline void Broken(std::string_view promise) {
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

inline void Expect(bool kept, std::string_view promise) {
    if (!kept) Broken(promise);
}

} // namespace Fuzz
