#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Current.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

enum class Axis { X, Y, Z };

/// Changes values over time, which is game time unless a tween is told otherwise. A tween goes on while its target is
/// inactive, and ends silently when that is destroyed.
///
///     Tweens::Move(cat, Axis::Y, height, seconds).SetRelative().OnComplete({this, &Cat::OnArrived});
class Tweens : public Current<Tweens> {
public:
    Tweens();
    ~Tweens();

    static Tween Move(const Ref<SceneObject>& target, Vec3 to, float seconds);
    static Tween Move(const Ref<SceneObject>& target, Axis axis, float to, float seconds);
    static Tween MoveLocal(const Ref<SceneObject>& target, Vec3 to, float seconds);
    static Tween MoveLocal(const Ref<SceneObject>& target, Axis axis, float to, float seconds);
    static Tween RotateLocal(const Ref<SceneObject>& target, Vec3 degrees, float seconds);
    static Tween Scale(const Ref<SceneObject>& target, Vec3 to, float seconds);

    /// Adds `punch` to the scale, and swings ever less about where it was, `vibrato` times a second. `elasticity` is
    /// the share of a swing that it goes the other way. A punch puts the scale back even when it is killed, and takes
    /// the place of the object's last one, so that punches never add up.
    static Tween PunchScale(const Ref<SceneObject>& target, Vec3 punch, float seconds, int vibrato, float elasticity);

    static Tween Float(const Tracked& target, float from, float to, float seconds, Callback<float> apply);

    /// In real time.
    static Tween DelayedCall(float seconds, Callback<> call);

    /// Kills every tween of this target.
    static void Kill(const Ref<Tracked>& target);

    /// Makes room for this many at once. There may be more all the same.
    static void Reserve(std::size_t capacity);

    void Advance();

private:
    using Getter = Vec3 (Transform::*)() const;
    using Setter = void (Transform::*)(Vec3);

    static TweenState& Add(const Tracked* target, Vec3 to, float seconds);
    static TweenState& Add(SceneObject& target, Getter get, Setter set, Vec3 to, float seconds,
                           std::optional<Axis> axis = {});

    std::vector<std::unique_ptr<TweenState>> running;
};

} // namespace Engine
