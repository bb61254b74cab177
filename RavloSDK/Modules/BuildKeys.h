#pragma once

#include <string_view>

// The keys that the build sets: RAVLO_STORE_KEY and RAVLO_WRAPPER_KEY in the CMake cache. For the SDK's sources only.
namespace Ravlo::BuildKeys {

#include "RavloKeys.inc"

} // namespace Ravlo::BuildKeys
