/*
 * Plays clips by name, one after another: setting an animation empties the queue and starts at
 * once, while OnClipEnd starts the queue's front before it reports the clip that ended.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Animation/Skin.h"
#include "Engine/Core/Log.h"

#include <cmath>

namespace Engine {

void Skeleton::Describe(TypeBuilder<Skeleton>& type) {
    type.Extends<ClipPlayer>();
}

void Skeleton::SetAnimation(std::string_view name, bool looping) {
    const Clip* found = ClipNamed(name);
    if (!found) return;
    queue.clear();
    Start(*found, looping);
}

void Skeleton::QueueAnimation(std::string_view name, bool looping) {
    // With no clip, or with the last one ended and nothing waiting, no clip end is left to start a
    // queued one.
    if (!CurrentClip() || (HasEnded() && queue.empty())) return SetAnimation(name, looping);
    if (const Clip* found = ClipNamed(name)) queue.push_back({found, looping});
}

void Skeleton::SetFlipX(bool flipped) {
    Vec3 scale = GetTransform().LocalScale();
    // Sets the sign instead of turning it, so a repeated call changes nothing: 2 flipped becomes
    // -2 and stays so.
    scale.x = std::copysign(scale.x, flipped ? -1.f : 1.f);
    GetTransform().SetLocalScale(scale);
}

void Skeleton::SetSkin(const std::string& name) {
    for (const Ref<Skin>& skin : Object().GetComponentsInChildren<Skin>()) skin->Wear(name);
}

void Skeleton::OnEnable() {
    if (CurrentClip()) return ClipPlayer::OnEnable();
    const Clip& first = DefaultClip();
    Start(first, first.loop);
}

void Skeleton::OnClipEnd(const Clip& endedClip) {
    if (!queue.empty()) {
        Start(*queue.front().clip, queue.front().looping);
        queue.erase(queue.begin());
    }
    if (!endedClip.name.empty()) Guarded([&] { onComplete(endedClip.name); });
}

} // namespace Engine
