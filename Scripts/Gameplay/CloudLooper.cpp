/*
 * Moves every cloud of two groups downward each frame and lifts each one back on its own once it
 * drops below a limit.
 */
#include "Scripts/Gameplay/CloudLooper.h"

#include "Engine/Core/Time.h"

namespace Borvane {

void CloudLooper::Describe(TypeBuilder<CloudLooper>& type) {
    type.Field("leftGroup", &CloudLooper::leftGroup)
        .Field("rightGroup", &CloudLooper::rightGroup)
        .Field("speed", &CloudLooper::speed)
        .Field("resetPositionY", &CloudLooper::resetPositionY)
        .Field("startPositionY", &CloudLooper::startPositionY);
}

void CloudLooper::OnStart() {
    // The children are listed once, so a cloud added to the group later does not drift.
    if (leftGroup) leftClouds = leftGroup->Children();
    if (rightGroup) rightClouds = rightGroup->Children();
}

void CloudLooper::OnUpdate() {
    Drift(leftClouds);
    Drift(rightClouds);
}

void CloudLooper::Drift(const std::vector<Ref<SceneObject>>& clouds) const {
    for (const Ref<SceneObject>& cloud : clouds) {
        if (!cloud) continue;
        // Scaled by the frame time: at speed 2, a frame of 0.02 seconds moves a cloud 0.04.
        cloud->transform.Translate(Vec3(0, -1, 0) * speed * Time::Delta());
        const Vec3 at = cloud->transform.Position();
        if (at.y < resetPositionY) cloud->transform.SetPosition({at.x, startPositionY, at.z});
    }
}

} // namespace Borvane
