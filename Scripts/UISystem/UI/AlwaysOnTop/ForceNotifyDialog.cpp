/*
 * Shows and hides a notice by playing an animator state and waiting out its length, with the
 * object active from the start of Show to the end of Hide.
 */
#include "Scripts/UISystem/UI/AlwaysOnTop/ForceNotifyDialog.h"

#include "Engine/Tasks/Wait.h"

namespace Borvane {
namespace {

constexpr double TransitionSeconds = 0.417;

} // namespace

void ForceNotifyDialog::Describe(TypeBuilder<ForceNotifyDialog>& type) {
    type.Field("animator", &ForceNotifyDialog::animator)
        .Field("notifyText", &ForceNotifyDialog::notifyText)
        .Method("OnClickButtonCLose", &ForceNotifyDialog::OnClickButtonCLose);
}

Task<> ForceNotifyDialog::Show(std::string text) {
    decided = false;
    notifyText->text = std::move(text);
    Object().SetActive(true);
    co_await Play("Show");
}

Task<> ForceNotifyDialog::Hide() {
    co_await Play("Hide");
    // Switched off after the animation, which an inactive object would cut short.
    Object().SetActive(false);
}

Task<> ForceNotifyDialog::OnClickButtonCLose() {
    if (std::exchange(decided, true)) co_return;
    co_await Hide();
}

Task<> ForceNotifyDialog::Play(std::string state) {
    animator->Play(state);
    // Real time, because game time stands still during a pause.
    co_await RealSeconds(TransitionSeconds);
}

} // namespace Borvane
