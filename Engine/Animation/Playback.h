#pragma once

#include "Engine/Core/Current.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class ClipPlayer;

/// Advances the animators and skeletons that are moving, and knows of no others.
class Playback : public Current<Playback> {
public:
    void Add(ClipPlayer& player);

    void Advance() { Run(false); }
    /// Shows the first pose of the clips that were started since.
    void ShowNewClips() { Run(true); }

    std::size_t MovingCount() const { return players.size(); }

private:
    void Run(bool onlyNew);

    std::vector<Ref<ClipPlayer>> players;
};

void RegisterAnimationComponents();

} // namespace Engine
