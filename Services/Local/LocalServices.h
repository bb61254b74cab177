#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Services {

/// Where a partner's server reports to, and the key that it signs with.
struct PartnerLink {
    /// The back-end's base address.
    std::string backend;
    std::string sharedKey;
};

/// Hands the Runtime this machine's implementation of every service. They keep their files in its data folder, and
/// those that stand for a partner of the back-end report to it as the link says.
void ProvideLocalServices(Engine::Runtime& runtime, const PartnerLink& partners = {});

} // namespace Services
