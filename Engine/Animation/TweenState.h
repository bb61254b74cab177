#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// A running tween. Tweens owns it, and everyone else holds a Tween.
struct TweenState final : Tracked {
    bool IsActive() const { return IsAlive() && (!target || target->alive); }
    void Advance();
    void Kill();

    /// Null when it has none.
    std::shared_ptr<const Lifeline> target;
    std::function<Vec3()> read = [] { return Vec3(0); };
    std::function<void(Vec3)> write = [](Vec3) {};
    Vec3 from{0};
    Vec3 to{0};
    bool relative = false;

    float seconds = 0;
    Ease ease = Ease::OutQuad;
    /// Takes the place of the easing in a tween that swings about its start and ends there.
    std::function<float(float fraction)> punch;
    int loops = 1;
    LoopStyle loopStyle = LoopStyle::Restart;

    TimeBase base = TimeBase::Game;
    double startTime = Time::Now();
    bool started = false;
    Callback<> onStart;
    Callback<> onComplete;
};

} // namespace Engine
