/*
 * Moves the bar a little towards the shared `percent` on each physics step, until the opener's
 * poll of `IsLoadingFinished` finds the gap closed and hides the dialog.
 */
#include "Scripts/UISystem/UI/AlwaysOnTop/ProgressLoadingDialog.h"

#include "Engine/Core/Statics.h"
#include "Engine/Core/Time.h"

#include <cmath>

namespace Borvane {
namespace {

constexpr float CaughtUp = 0.001f;

struct Target {
    float percent = 0;
};

} // namespace

void ProgressLoadingDialog::Describe(TypeBuilder<ProgressLoadingDialog>& type) {
    type.Extends<WaitingScreen>().Field("_loadingProgress", &ProgressLoadingDialog::_loadingProgress);
}

float& ProgressLoadingDialog::percent() {
    return Static<Target>().percent;
}

Task<> ProgressLoadingDialog::Show() {
    _loadingProgress->SetValue(0);
    co_await WaitingScreen::Show();
}

bool ProgressLoadingDialog::IsLoadingFinished() {
    // Easing may never land exactly on the target, so a gap below 0.001 counts.
    if (std::abs(_loadingProgress->Value() - percent()) >= CaughtUp) return false;
    percent() = 0;
    _loadingProgress->SetValue(0);
    Hide().Forget();
    return true;
}

void ProgressLoadingDialog::OnPhysicsStep() {
    KeepWaiting();
    // Closes a fixed share of the gap: with a 0.02 s step, 0 moves towards 0.5 by 0.01.
    _loadingProgress->SetValue(std::lerp(_loadingProgress->Value(), percent(), Time::PhysicsStep));
}

} // namespace Borvane
