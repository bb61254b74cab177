#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Lets two groups of clouds drift down for ever, each cloud starting again above once it has passed below.
class CloudLooper final : public Component {
public:
    static void Describe(TypeBuilder<CloudLooper>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Drift(const std::vector<Ref<SceneObject>>& clouds) const;

    Ref<SceneObject> leftGroup;
    Ref<SceneObject> rightGroup;
    float speed = 2;
    float resetPositionY = 10;
    float startPositionY = -10;
    std::vector<Ref<SceneObject>> leftClouds;
    std::vector<Ref<SceneObject>> rightClouds;
};

} // namespace Borvane
