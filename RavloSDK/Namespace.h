#pragma once

namespace Engine {}

/// The SDK speaks the engine's language without a prefix.
namespace Ravlo {
using namespace Engine;
} // namespace Ravlo
