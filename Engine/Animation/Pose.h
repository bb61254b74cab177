#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/BoundChannel.h"

namespace Engine {

/// What clips have done to one tree of objects. A channel is held only while a clip drives it; its rest value is the
/// one that it had when it was taken, and it gets that back when it is let go. In between, code is free to change it.
class Pose {
public:
    /// Takes the clip's channels. Throws a ContentError when the tree lacks one.
    void Begin(const Animation& animation, const Clip& clip, const SceneObject& root);
    /// At `weight` 0 the numbers are still as Begin found them, and at 1 they are all the clip's.
    void Show(const Clip& clip, float time, float weight);
    void ReturnToRest();

private:
    struct Slot {
        std::optional<BoundChannel> bound;
        bool held = false;
        bool driven = false;

        float rest = 0;
        float fadeStart = 0;

        /// Null for a number.
        std::shared_ptr<const void> restValue;
        const void* shownValue = nullptr;

        bool CanWrite() const { return held && bound->Exists(); }
        void LetGo();
    };

    void Take(const Animation& animation, std::size_t channel, const SceneObject& root);

    std::vector<Slot> slots;
    /// The slots held that the clip does not drive, which go back to rest as it fades in.
    std::vector<std::size_t> fading;
};

} // namespace Engine
