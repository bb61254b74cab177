#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Engine {
class Label;
class Skeleton;
class WorldLabel;
} // namespace Engine

namespace Borvane {

/// The bag of coins that hangs at the height of the next milestone, and bursts when the tower reaches it.
class BonusMilestone final : public Component {
public:
    static void Describe(TypeBuilder<BonusMilestone>& type);

    void Spawn(float x, float y, float z, int reward);
    /// Bursts the bag. The object stays shown until the burst has played.
    void Hide();
    /// The bag itself is shown, and has not burst.
    bool IsBagShown() const;

private:
    void OnCreate() override;
    void OnAnimationComplete(const std::string& name);

    Ref<Engine::Skeleton> skeletonAnimation;
    std::string idleAnimationName = "Idle";
    std::string breakAnimationName = "Break";
    Ref<SceneObject> coinBag;
    Ref<Engine::WorldLabel> amountText;
};

} // namespace Borvane
