#pragma once

#include <optional>
#include <string>

namespace Ravlo {

/// Stands in for the back-end's account endpoints during development. Its one account lives in the local store.
class FakeServer {
public:
    /// The answer to a path and a request body, or none for a path that it does not know. Throws when the body is not
    /// what the path expects.
    static std::optional<std::string> GetFakeUrl(std::string_view url, std::string_view json);
};

} // namespace Ravlo
