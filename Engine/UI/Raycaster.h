#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// While it is enabled, the canvas on its object takes touches.
class Raycaster final : public Component {};

} // namespace Engine
