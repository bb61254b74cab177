#pragma once

#include <limits>
#include <string>

namespace Backend {

/// A way for a test to make the back-end misbehave: `{.kind = Fault::Fail, .path = "/api/v1/user", .status = 401}`.
struct Fault {
    enum Kind {
        /// Does nothing, and answers `status` with an error envelope.
        Fail,
        /// Does nothing, and answers 200 with "isSuccess" false.
        Refuse,
        /// Does nothing, and answers 200 with `body`.
        Substitute,
        /// Answers as usual, but keeps nothing of what the request changed.
        Drop,
        /// Works as usual, but sends only the first half of the answer.
        Truncate,
        /// Works as usual, but sends the answer's "data", or each member of it, as a value of the wrong type.
        Mistype,
    };

    static constexpr int Always = std::numeric_limits<int>::max();

    Kind kind = Fail;
    /// Which requests it strikes. An empty text stands for any.
    std::string path;
    std::string method;
    /// How many of them it strikes.
    int count = 1;
    int status = 500;
    std::string body;
};

} // namespace Backend
