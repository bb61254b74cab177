/*
 * Runs one clip on a tree of objects. Start and Reset change the state, and Wake hands the player
 * to Playback, which calls Advance until nothing moves any more. Advance steps the time, shows the
 * pose, calls the events passed and reports the end, in that order. Showing a pose, an event or
 * OnClipEnd may start another clip, so the run count is compared after each of them.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Animation/Playback.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Event.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

const Animation NoAnimation;
const Clip NoClip;

// CallEvents leaves out the moment it starts from, so an event at time 0 needs a start below 0.
constexpr float BeforeStart = -1;

} // namespace

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Field("animation", &ClipPlayer::animation)
        .Field("startWith", &ClipPlayer::startWith)
        .Field("time", &ClipPlayer::time)
        .Field("timeScale", &ClipPlayer::timeScale);
}

void ClipPlayer::Check() {
    if (!startWith.empty() && !Clips().Find(startWith))
        throw ContentError(fmt::format("{} has no clip \"{}\" to start with", Object().Path(), startWith));
    // Building the channel throws when its target is missing, so the result can be dropped.
    for (const Channel& channel : Clips().channels) std::ignore = BoundChannel(channel, Object());
    for (const Clip& each : Clips().clips)
        for (const Clip::Event& event : each.events) Binding::Read(event.binding, {.owner = this}, nullptr);
}

const Animation& ClipPlayer::Clips() const {
    return animation ? *animation : NoAnimation;
}

const Clip* ClipPlayer::ClipNamed(std::string_view name) const {
    const Clip* found = Clips().Find(name);
    if (!found) Log::Error("{} has no clip \"{}\"", Object().Path(), name);
    return found;
}

const Clip& ClipPlayer::DefaultClip() const {
    // A wrong startWith gives the empty clip, not the animation's default.
    const Clip* found = startWith.empty() ? Clips().defaultClip : ClipNamed(startWith);
    return found ? *found : NoClip;
}

void ClipPlayer::Start(const Clip& newClip, bool looping) {
    ++run;
    clip = &newClip;
    // A clip without length cannot loop, as fmod by zero gives no position.
    loop = looping && clip->length > 0;
    begun = ended = false;
    position = 0;
    // Without a pose on display there is nothing to fade from, and the clip shows in full at once.
    fadeLeft = shown ? clip->fade : 0;
    Wake();
}

void ClipPlayer::Reset() {
    ++run;
    clip = nullptr;
    shown = false;
    pose.ReturnToRest();
}

void ClipPlayer::OnEnable() {
    Wake();
}

void ClipPlayer::Wake() {
    // Forgetting the clock makes the next step zero seconds long, so time spent disabled is not
    // caught up on and a new clip shows its first pose.
    clock.reset();
    if (IsRunning()) Playback::Get().Add(*this);
}

void ClipPlayer::Advance() {
    const double now = Time::Now(time);
    const float delta = static_cast<float>(now - std::exchange(clock, now).value_or(now)) * timeScale;
    const Clip& current = *clip;
    const unsigned thisRun = run;

    const float last = begun ? position : BeforeStart;
    if (!std::exchange(begun, true)) pose.Begin(Clips(), current, Object());
    const bool reachesEnd = !ended && position + delta >= current.length;
    // With length 2, position 1.9 and a step of 0.3, a loop goes on at 0.2. Its events are called
    // up to 2 first, then OnClipEnd, then those from the start up to 0.2.
    position = loop ? std::fmod(position + delta, current.length) : std::min(position + delta, current.length);
    ended = !loop && position >= current.length;
    fadeLeft = std::max(fadeLeft - delta, 0.f);
    shown = true;
    // With 0.15 s left of a fade of 0.6 s, the weight is 0.75.
    pose.Show(current, position, fadeLeft > 0 ? 1 - fadeLeft / current.fade : 1);

    if (run != thisRun || !CallEvents(last, reachesEnd ? current.length : position) || !reachesEnd) return;
    OnClipEnd(current);
    if (run == thisRun && loop) CallEvents(BeforeStart, position);
}

bool ClipPlayer::CallEvents(float after, float until) {
    const unsigned thisRun = run;
    for (const Clip::Event& event : clip->events) {
        if (event.time <= after || event.time > until) continue;
        Guarded([&] { Binding::Read(event.binding, {.owner = this}, nullptr).Call(); });
        // This must come before the loop goes on, since the clip may have changed or the player
        // may be gone.
        if (run != thisRun || !IsAlive()) return false;
    }
    return true;
}

} // namespace Engine
