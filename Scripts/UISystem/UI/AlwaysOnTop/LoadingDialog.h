#pragma once

#include "Scripts/UISystem/UI/AlwaysOnTop/WaitingScreen.h"

namespace Borvane {

/// Shown, without a frame's delay, while an ad or an offerwall is requested. Its opener hides it.
class LoadingDialog final : public WaitingScreen {
public:
    static void Describe(TypeBuilder<LoadingDialog>& type) { type.Extends<WaitingScreen>(); }

    Task<> Init(Parameters /*parameters*/) override { co_return; }
    Task<> Show() override { co_return; }

private:
    void OnUpdate() override { KeepWaiting(); }
};

} // namespace Borvane
