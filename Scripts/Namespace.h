#pragma once

namespace Engine {}

/// The game speaks the engine's language without a prefix.
namespace Borvane {
using namespace Engine;
} // namespace Borvane
