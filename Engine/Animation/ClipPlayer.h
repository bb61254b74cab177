#pragma once

#include "Engine/Animation/Pose.h"

namespace Engine {

/// Plays one clip of an animation at a time, on its own object and those below it. A clip that is started shows its
/// first pose before the next drawing, or once the component is enabled. One that has ended holds its last pose, and
/// costs nothing.
class ClipPlayer : public Component {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    void SetTimeScale(float scale) { timeScale = std::max(scale, 0.f); }

    /// Throws a ContentError when a clip names an object, a component or a method that is not there. It plays nothing,
    /// so it suits a template.
    void Check();

protected:
    const Animation& Clips() const;
    /// Null when there is none.
    const Clip* CurrentClip() const { return clip; }
    bool HasEnded() const { return ended; }
    /// Null, and an error in the log, when there is no such clip.
    const Clip* ClipNamed(std::string_view name) const;
    /// The one that `startWith` names, or else the animation's default, or else one that moves nothing.
    const Clip& DefaultClip() const;

    void Start(const Clip& newClip, bool looping);
    /// Puts everything back at once, and leaves no clip.
    void Reset();

    /// Also at the end of each loop.
    virtual void OnClipEnd(const Clip& endedClip) = 0;

    void OnEnable() override;

private:
    friend class Playback;

    void Wake();
    bool IsMoving() const { return IsRunning() && clip && (!ended || fadeLeft > 0); }
    void Advance();
    /// False when an event has put an end to the clip.
    bool CallEvents(float after, float until);

    Asset<Animation> animation;
    std::string startWith;
    TimeBase time = TimeBase::Game;
    float timeScale = 1;

    Pose pose;
    const Clip* clip = nullptr;
    /// Counts the changes of clip, since whatever a clip sets off may start another.
    unsigned run = 0;
    bool loop = false;
    bool begun = false;
    bool ended = false;
    /// Whether there is a pose on the screen to fade from.
    bool shown = false;
    float position = 0;
    float fadeLeft = 0;
    /// The time of the last advance. Empty while the next one is owed before drawing.
    std::optional<double> clock;
    /// Listed with the Playback.
    bool awake = false;
};

} // namespace Engine
