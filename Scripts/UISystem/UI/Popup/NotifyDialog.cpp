/*
 * Fills a message popup from positional parameters and runs the caller's action when the player
 * confirms. The text is required; the other parameters fall back to defaults.
 */
#include "Scripts/UISystem/UI/Popup/NotifyDialog.h"

#include "Engine/Core/Log.h"

namespace Borvane {

void NotifyDialog::Describe(TypeBuilder<NotifyDialog>& type) {
    type.Extends<StandardScreen>()
        .Field("notifyText", &NotifyDialog::notifyText)
        .Field("buttonConfirm", &NotifyDialog::buttonConfirm)
        .Field("buttonClose", &NotifyDialog::buttonClose)
        .Method("OnClickButtonConfirm", &NotifyDialog::OnClickButtonConfirm);
}

Task<> NotifyDialog::Init(Parameters parameters) {
    // PowerUpDialog, for example, passes a text, true and an action, so its notice has both
    // buttons. The values are read here because the parameters are moved away at the end.
    notifyText->text = parameters.Required<std::string>(0);
    buttonConfirm->SetActive(parameters.Optional(1, false));
    confirmCallback = parameters.Optional<Callback<>>(2);
    buttonClose->SetActive(parameters.Optional(3, true));
    co_await StandardScreen::Init(std::move(parameters));
}

Task<> NotifyDialog::OnClickButtonConfirm() {
    if (!Decide()) co_return;
    // An action that fails must not leave the dialog open with both buttons dead.
    Guarded(confirmCallback);
    co_await Hide();
}

} // namespace Borvane
