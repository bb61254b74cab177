#pragma once

#include "Services/Local/PartnerLink.h"

namespace Engine {
class Runtime;
}

namespace Services {

/// Hands the Runtime this machine's implementation of every service. They keep their files in its data folder, and
/// those that stand for a partner of the back-end report to it as the link says.
void ProvideLocalServices(Engine::Runtime& runtime, const PartnerLink& partners = {});

} // namespace Services
