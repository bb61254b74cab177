#pragma once

#include "Engine/Core/Statics.h"
#include "Scripts/Gameplay/eGameState.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Where the round stands: the level manager keeps it, from its creation on, and the block spawner reads it.
struct RoundState {
    static RoundState& Current() { return Static<RoundState>(); }

    eGameState state = eGameState::None;
    bool _isPlaying = false;
};

} // namespace Borvane
