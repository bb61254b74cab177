#pragma once

#include <string>

namespace Services {

/// Where a partner's server reports to, and the key that it signs with.
struct PartnerLink {
    /// The back-end's base address.
    std::string backend;
    std::string sharedKey;
};

} // namespace Services
