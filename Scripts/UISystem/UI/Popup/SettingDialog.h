#pragma once

#include "Engine/UI/Toggle.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

/// The switches for sound effects and music. Each applies, and is stored, as it is flipped.
class SettingDialog final : public StandardScreen {
public:
    static void Describe(TypeBuilder<SettingDialog>& type);

    Task<> Init(Parameters parameters) override;

    void OnClickButtonSound(bool isOn);
    void OnClickButtonMusic(bool isOn);

private:
    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
};

} // namespace Borvane
