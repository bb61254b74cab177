#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Services {

/// How the local stand-ins for the back-end's partners (the store and the offerwalls) reach it.
struct PartnerLink {
    /// The back-end's base address, such as "http://127.0.0.1:40123".
    std::string backend;
    /// The key that the back-end's partners sign with.
    std::string sharedKey;
};

/// Hands the Runtime this machine's implementation of every service. They keep their files in its data folder.
void ProvideLocalServices(Engine::Runtime& runtime, const PartnerLink& partner = {});

} // namespace Services
