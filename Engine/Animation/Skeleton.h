#pragma once

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Signal.h"

namespace Engine {

/// A cut-out figure whose joints are the objects below it. While it is disabled its animation waits. An animation that
/// it lacks is logged as an error.
class Skeleton final : public ClipPlayer {
public:
    static void Describe(TypeBuilder<Skeleton>& type);

    /// Takes the place of the current animation and of those that are queued.
    void SetAnimation(std::string_view name, bool looping);
    /// Follows the last one when that ends, or when it ends a loop.
    void QueueAnimation(std::string_view name, bool looping);

    /// Mirrors the skeleton's object.
    void SetFlipX(bool flipped);
    /// Through each Skin on its object or below it.
    void SetSkin(const std::string& name);

    /// Gives the name of an animation that has reached its end, or the end of a loop.
    Signal<const std::string&> onComplete;

private:
    struct Queued {
        const Clip* clip;
        bool looping;
    };

    void OnEnable() override;
    void OnClipEnd(const Clip& endedClip) override;

    std::vector<Queued> queue;
};

} // namespace Engine
