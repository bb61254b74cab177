/*
 * Starts tweens and drives them all from one list. The static calls fill in a TweenState through
 * Add, which appends it to the current Tweens, and hand back a Tween for further settings. Nothing
 * is read or written until Advance reaches the new state, so settings chained right after the call
 * still count. Killing only marks a state as ended, and Advance erases such states after its loop.
 */
#include "Engine/Animation/Tweens.h"

#include "Engine/Animation/TweenState.h"
#include "Engine/Core/Log.h"

#include <cmath>
#include <numbers>

namespace Engine {

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::Move(const Ref<SceneObject>& target, Vec3 to, float seconds) {
    return Tween(Add(*target, &Transform::Position, &Transform::SetPosition, to, seconds));
}

Tween Tweens::Move(const Ref<SceneObject>& target, Axis axis, float to, float seconds) {
    return Tween(Add(*target, &Transform::Position, &Transform::SetPosition, Vec3(to), seconds, axis));
}

Tween Tweens::MoveLocal(const Ref<SceneObject>& target, Vec3 to, float seconds) {
    return Tween(Add(*target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds));
}

Tween Tweens::MoveLocal(const Ref<SceneObject>& target, Axis axis, float to, float seconds) {
    return Tween(Add(*target, &Transform::LocalPosition, &Transform::SetLocalPosition, Vec3(to), seconds, axis));
}

Tween Tweens::RotateLocal(const Ref<SceneObject>& target, Vec3 degrees, float seconds) {
    return Tween(Add(*target, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, seconds));
}

Tween Tweens::Scale(const Ref<SceneObject>& target, Vec3 to, float seconds) {
    return Tween(Add(*target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds));
}

Tween Tweens::PunchScale(const Ref<SceneObject>& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Killing a running punch writes its starting scale back. The new tween reads its own start
    // later, in its first Advance, and so does not take a half swung scale for the resting one.
    for (const auto& earlier : Get().running)
        if (earlier->punch && earlier->target == target->GetLifeline()) earlier->Kill();

    TweenState& tween = Add(*target, &Transform::LocalScale, &Transform::SetLocalScale, punch, seconds);
    // A whole number of swings, at least one, makes the last swing end at rest: vibrato 10 over
    // 0.5 seconds gives 5.
    tween.punch = [swings = std::max(std::round(vibrato * seconds), 1.f), elasticity](float fraction) {
        const float swing = fraction * swings;
        // Each swing is weaker than the one before. With 5 swings, fraction 0.3 is swing 1.5: the
        // sine is -1, the strength 1 - 1/5 = 0.8, and elasticity 0.5 makes the offset -0.4. At
        // fraction 1 the strength is 0.
        const float offset = std::sin(swing * std::numbers::pi_v<float>) * (1 - std::floor(swing) / swings);
        return offset < 0 ? offset * elasticity : offset;
    };
    // Relative makes the goal the start plus `punch`, so the offset scales `punch` alone: scale 1,
    // punch 0.2 and offset -0.4 give 0.92.
    return Tween(tween).SetRelative();
}

Tween Tweens::Float(const Tracked& target, float from, float to, float seconds, Callback<float> apply) {
    TweenState& tween = Add(&target, Vec3(to), seconds);
    tween.read = [from] { return Vec3(from); };
    tween.write = [apply = std::move(apply)](Vec3 value) { apply(value.x); };
    return Tween(tween);
}

Tween Tweens::DelayedCall(float seconds, Callback<> call) {
    return Tween(Add(nullptr, Vec3(0), seconds)).SetTimeBase(TimeBase::Real).OnComplete(std::move(call));
}

void Tweens::Kill(const Ref<Tracked>& target) {
    if (!target) return;
    const auto lifeline = target->GetLifeline();
    // The list keeps its length here, so a callback may call this while Advance is looping over
    // it.
    for (const auto& tween : Get().running)
        if (tween->target == lifeline) tween->Kill();
}

void Tweens::Reserve(std::size_t capacity) {
    Get().running.reserve(capacity);
}

void Tweens::Advance() {
    // What a callback starts waits for the next frame, and what it kills stays in the list until the loop is over.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // The list holds pointers, so this reference stays good when a callback starts a tween and
        // the list has to grow.
        TweenState& tween = *running[i];
        try {
            if (tween.IsActive()) tween.Advance();
        } catch (...) {
            // A tween that throws ends here instead of throwing again in the next frame, and the
            // others still get their turn.
            tween.Kill();
            Log::Exception(std::current_exception());
        }
    }
    std::erase_if(running, [](const auto& tween) { return !tween->IsActive(); });
}

TweenState& Tweens::Add(const Tracked* target, Vec3 to, float seconds) {
    TweenState& tween = *Get().running.emplace_back(std::make_unique<TweenState>());
    if (target) tween.target = target->GetLifeline();
    tween.to = to;
    tween.seconds = seconds;
    return tween;
}

TweenState& Tweens::Add(SceneObject& target, Getter get, Setter set, Vec3 to, float seconds, std::optional<Axis> axis) {
    glm::bvec3 changed(!axis);
    if (axis) changed[static_cast<int>(*axis)] = true;

    TweenState& tween = Add(&target, to, seconds);
    Transform& transform = target.transform;
    tween.read = [&transform, get] { return (transform.*get)(); };
    // Only the changed axes take the new value. Axis::Y gives (false, true, false), and x and z
    // are read afresh at each write, so tweens on different axes of one object can run together.
    tween.write = [&transform, get, set, changed](Vec3 value) {
        (transform.*set)(glm::mix((transform.*get)(), value, changed));
    };
    return tween;
}

} // namespace Engine
