/*
 * Writes clips onto a tree of objects and remembers how to undo them. It has one slot for each
 * channel of the animation, kept from clip to clip. Begin must come before Show for each new clip:
 * it takes the channels and notes where the fade starts.
 */
#include "Engine/Animation/Pose.h"

#include <cmath>
#include <utility>

namespace Engine {

void Pose::Begin(const Animation& animation, const Clip& clip, const SceneObject& root) {
    slots.resize(animation.channels.size());
    for (Slot& slot : slots) slot.driven = false;
    for (const Curve& curve : clip.curves) Take(animation, curve.channel, root);
    for (const Steps& steps : clip.steps) Take(animation, steps.channel, root);

    fading.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.CanWrite()) continue;
        // Read after the channels are taken, so a fade sets out from what is there now, even
        // halfway through another fade.
        if (!slot.restValue) slot.fadeStart = slot.bound->Number();
        if (!slot.driven) fading.push_back(i);
    }
}

void Pose::Show(const Clip& clip, float time, float weight) {
    std::erase_if(fading, [&](std::size_t index) {
        Slot& slot = slots[index];
        if (!slot.CanWrite()) return true;
        // A value that steps has nothing in between, so it goes back at once. Numbers go back
        // gradually and are let go at full weight.
        if (slot.restValue || weight >= 1) {
            slot.LetGo();
            return true;
        }
        slot.bound->SetNumber(std::lerp(slot.fadeStart, slot.rest, weight));
        return false;
    });
    for (const Curve& curve : clip.curves) {
        const Slot& slot = slots[curve.channel];
        // From 4 towards a curve at 10, a weight of 0.25 gives 5.5.
        if (slot.CanWrite()) slot.bound->SetNumber(std::lerp(slot.fadeStart, curve.At(time, slot.rest), weight));
    }
    for (const Steps& steps : clip.steps) {
        Slot& slot = slots[steps.channel];
        const void* value = steps.At(time);
        if (!value) value = slot.restValue.get();
        // Written only when another key takes over, so a change made by code in between lasts
        // until then. Keys are told apart by address, not by content.
        if (slot.CanWrite() && std::exchange(slot.shownValue, value) != value) slot.bound->SetValue(value);
    }
}

void Pose::ReturnToRest() {
    for (Slot& slot : slots)
        if (slot.CanWrite()) slot.LetGo();
}

void Pose::Slot::LetGo() {
    held = false;
    if (restValue)
        bound->SetValue(restValue.get());
    else
        bound->SetNumber(rest);
}

void Pose::Take(const Animation& animation, std::size_t channel, const SceneObject& root) {
    Slot& slot = slots[channel];
    slot.driven = true;
    slot.shownValue = nullptr;
    // Still held from the clip before, so its rest value stands. Reading it again would take an
    // animated value for rest.
    if (slot.CanWrite()) return;

    // Binding may throw, and until it is done the slot must not count as writable.
    slot.held = false;
    if (!slot.bound || !slot.bound->Exists()) slot.bound.emplace(animation.channels[channel], root);
    if (animation.channels[channel].axis)
        slot.rest = slot.bound->Number();
    else
        slot.restValue = slot.bound->CopyOfValue();
    slot.held = true;
}

} // namespace Engine
