#pragma once

#include "Engine/UI/Label.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

/// The game's message popup. Several can be open at once.
class NotifyDialog final : public StandardScreen {
public:
    static void Describe(TypeBuilder<NotifyDialog>& type);

    /// The text, and optionally: whether there is a confirm button (no), its action, and whether there is a close
    /// button (yes).
    Task<> Init(Parameters parameters) override;

    /// The action runs before the dialog closes.
    Task<> OnClickButtonConfirm();

private:
    Ref<Label> notifyText;
    Ref<SceneObject> buttonConfirm;
    Ref<SceneObject> buttonClose;
    Callback<> confirmCallback;
};

} // namespace Borvane
