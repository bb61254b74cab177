#pragma once

#include "Engine/Animation/ClipPlayer.h"

#include <set>

namespace Engine {

/// Plays an animation's clips as states. A call takes effect at once, so of several in a frame the last one counts; on
/// an inactive object it chooses the state that the object wakes up in. Being disabled puts everything back to rest,
/// and the animator starts afresh with the booleans as they were. A name that the animation lacks is logged as an
/// error.
class Animator final : public ClipPlayer {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// From its start, also when it is playing already.
    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger);
    void SetBool(const std::string& name, bool value);

    bool HasState(std::string_view state) const { return Clips().Find(state) != nullptr; }
    /// Empty when it is in none.
    std::string_view State() const { return CurrentClip() ? CurrentClip()->name : std::string_view(); }

private:
    void OnEnable() override;
    void OnDisable() override { Reset(); }
    void OnClipEnd(const Clip& state) override;

    void Enter(const Clip& state) { Start(state, state.loop); }
    bool IsCalledFor(const Clip& state) const;

    std::set<std::string> trueBooleans;
};

} // namespace Engine
