/*
 * Chooses which clip a ClipPlayer plays: by name, by trigger, by a set of booleans, or because the
 * last one ended. Each way leads through Enter, which starts the clip from its beginning.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Log.h"

namespace Engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Extends<ClipPlayer>().Method("Play", &Animator::Play).Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::Play(const std::string& state) {
    if (const Clip* found = ClipNamed(state)) Enter(*found);
}

void Animator::SetTrigger(const std::string& trigger) {
    const auto found = std::ranges::find(Clips().clips, trigger, &Clip::trigger);
    if (found == Clips().clips.end()) return Log::Error("{} has no trigger \"{}\"", Object().Path(), trigger);
    Enter(*found);
}

void Animator::SetBool(const std::string& name, bool value) {
    const auto dependsOnIt = [&](const Clip& state) { return state.when.contains(name); };
    if (std::ranges::none_of(Clips().clips, dependsOnIt))
        return Log::Error("{} has no boolean \"{}\"", Object().Path(), name);

    // A boolean counts as false when it is not in the set. Setting it to what it already is enters
    // nothing, so it does not restart a clip.
    const bool changed = value ? trueBooleans.insert(name).second : trueBooleans.erase(name) > 0;
    if (!changed) return;
    // The first state that mentions this boolean and has all its conditions met wins.
    for (const Clip& state : Clips().clips)
        if (dependsOnIt(state) && IsCalledFor(state)) return Enter(state);
}

void Animator::OnEnable() {
    // A clip chosen while the object was inactive takes precedence over the booleans and the
    // default.
    if (CurrentClip()) return ClipPlayer::OnEnable();
    for (const Clip& state : Clips().clips)
        if (IsCalledFor(state)) return Enter(state);
    Enter(DefaultClip());
}

void Animator::OnClipEnd(const Clip& state) {
    if (state.next) Enter(*state.next);
}

// With {"run": true, "armed": false}, the set must contain run and lack armed. The test for empty
// is needed because all_of holds for an empty map, which would make every state without conditions
// match.
bool Animator::IsCalledFor(const Clip& state) const {
    const auto holds = [this](const auto& wanted) { return trueBooleans.contains(wanted.first) == wanted.second; };
    return !state.when.empty() && std::ranges::all_of(state.when, holds);
}

} // namespace Engine
