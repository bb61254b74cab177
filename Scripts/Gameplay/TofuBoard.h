#pragma once

#include "Scripts/ObjectPool/PooledObject.h"

namespace Engine {
class Animator;
}

namespace Borvane {

/// The sign that rides on an arriving block and points the way it goes. It goes back to its pool once hidden.
class TofuBoard final : public PooledObject {
public:
    static void Describe(TypeBuilder<TofuBoard>& type);

    void Show(bool isMoveRight);
    void Hide();
    /// The end of the hiding clip.
    void OnHided() { ReturnToPool(); }
    void Initialize() {}
    void ImmediateHide() {}

private:
    Ref<Engine::Animator> animator;
};

} // namespace Borvane
