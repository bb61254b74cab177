#pragma once

#include "Engine/Core/Statics.h"
#include "Scripts/Gameplay/eGameState.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Where the round stands, for the whole run: the level manager sets it, and the block spawner reads it.
struct RoundState {
    static RoundState& Current() { return Static<RoundState>(); }

    eGameState state = eGameState::None;
    bool isPlaying = false;
};

} // namespace Borvane
