#pragma once

#include "Engine/UI/Slider.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/WaitingScreen.h"

namespace Borvane {

/// The loading screen before and after a round. Its opener raises `percent` in steps, and the bar eases after it.
class ProgressLoadingDialog final : public WaitingScreen {
public:
    static void Describe(TypeBuilder<ProgressLoadingDialog>& type);

    /// The bar's target, from 0 to 1.
    static float& percent();

    Task<> Show() override;

    /// Whether the bar has caught up with `percent`. If so, both go back to 0 and the dialog hides.
    bool IsLoadingFinished();

private:
    void OnPhysicsStep() override;

    Ref<Slider> _loadingProgress;
};

} // namespace Borvane
