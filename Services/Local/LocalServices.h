#pragma once

namespace Engine {
class Runtime;
}

namespace Services {

/// Hands the Runtime this machine's implementation of every service. They keep their files in its data folder.
void ProvideLocalServices(Engine::Runtime& runtime);

} // namespace Services
