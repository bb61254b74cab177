#pragma once

#include "Backend/Message.h"
#include "Backend/Protocol/Fields.h"
#include "Backend/Storage/Records.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Backend {

class Database;
class Tokens;
struct Settings;

/// What an endpoint works with. The caller has been checked, and a transaction is open.
struct Call {
    const Settings& settings;
    const Tokens& tokens;
    Database& database;
    Time now;
    Fields body;
    /// The holder of the token, on the routes that need one.
    Account account;
};

/// Adds to a counter, which stops at the ends of the 32 bits that the SDK reads it into.
inline void Add(int& counter, int amount) {
    using Limits = std::numeric_limits<int>;
    counter = std::clamp<std::int64_t>(std::int64_t{counter} + amount, Limits::min(), Limits::max());
}

} // namespace Backend
