#pragma once

#include "Engine/Tasks/Wait.h"
#include "Scripts/Namespace.h"

/// Shared waits, and routines for code that has no component of its own.
namespace Borvane::Yielders {

/// The one wait of this length, in game time.
const Wait& Get(float seconds);
const Wait& GetRealtime(float seconds);
const Wait& EndOfFrame();
const Wait& PhysicsStep();

/// Puts a task in the care of a runner that lasts for the whole run. Stop takes the handle that this gives.
Routine Run(Task<> routine);
void Stop(const Routine& routine);
void StopAll();

} // namespace Borvane::Yielders
