/*
 * Runs an endless punch-scale tween on a graphic, and remembers the scale it had before, so that
 * stopping can restore it.
 */
#include "Scripts/UISystem/Widgets/RewardPulse.h"

#include "Engine/Animation/Tweens.h"

namespace Borvane {

void RewardPulse::Describe(TypeBuilder<RewardPulse>& type) {
    type.Field("punch", &RewardPulse::punch)
        .Field("seconds", &RewardPulse::seconds)
        .Field("vibrato", &RewardPulse::vibrato)
        .Field("elasticity", &RewardPulse::elasticity);
}

void RewardPulse::Start(const Ref<SceneObject>& graphic) {
    // This must come before the scale is read: otherwise a restart in mid-punch would record a
    // swollen scale as the rest scale.
    Stop(graphic);
    if (!graphic) return;
    restScale = graphic->transform.LocalScale();
    _punchTween = Tweens::PunchScale(graphic, punch, seconds, vibrato, elasticity)
                      .SetTimeBase(TimeBase::Real)
                      .SetLoops(Tween::Forever);
}

// Before the first Start no rest scale is known, and the graphic's scale is left untouched.
void RewardPulse::Stop(const Ref<SceneObject>& graphic) {
    _punchTween.Kill();
    if (graphic && restScale) graphic->transform.SetLocalScale(*restScale);
}

} // namespace Borvane
