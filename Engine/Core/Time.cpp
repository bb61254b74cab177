#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

/// After a stall the game goes on from where it was, instead of racing through what the player never saw.
constexpr double LongestGameFrame = 0.1;

} // namespace

float Time::Delta(TimeBase base) {
    return static_cast<float>(Get().On(base).delta);
}

double Time::Now(TimeBase base) {
    return Get().On(base).now;
}

void Time::SetScale(float scale) {
    Get().scale = std::max(scale, 0.f);
}

float Time::PhysicsBlend() {
    return std::min(static_cast<float>(Get().unsimulated / PhysicsStep), 1.f);
}

void Time::BeginFrame(double elapsed) {
    ++frameCount;
    real.delta = elapsed;
    real.now += real.delta;
    game.delta = std::min(elapsed, LongestGameFrame) * scale;
    game.now += game.delta;
    unsimulated += game.delta;
}

bool Time::TakePhysicsStep() {
    if (unsimulated < PhysicsStep) return false;
    unsimulated -= PhysicsStep;
    return true;
}

} // namespace Engine
