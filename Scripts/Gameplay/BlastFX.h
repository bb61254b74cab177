#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// The flash of a landing in the centre. It hides itself when created.
class BlastFX final : public Component {
public:
    static void Describe(TypeBuilder<BlastFX>&) {}

    static Ref<BlastFX> Instance();
    /// Shows the flash for a moment, in real time.
    void Flash();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Hide() { Object().SetActive(false); }
};

} // namespace Borvane
