#pragma once

namespace Borvane {

/// Lets scenes and templates name the game's components. Call it once for each Runtime, before the launch.
void RegisterComponents();

} // namespace Borvane
