/*
 * Fills two toggles from the stored settings when the dialog is initialised, then sends each flip
 * both to the save and to the sound manager. Describe registers the handlers by name; no code here
 * connects them to the toggles.
 */
#include "Scripts/UISystem/UI/Popup/SettingDialog.h"

#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SoundSystem/SoundManager.h"

namespace Borvane {

void SettingDialog::Describe(TypeBuilder<SettingDialog>& type) {
    type.Extends<StandardScreen>()
        .Field("soundToggle", &SettingDialog::soundToggle)
        .Field("musicToggle", &SettingDialog::musicToggle)
        .Method("OnClickButtonSound", &SettingDialog::OnClickButtonSound)
        .Method("OnClickButtonMusic", &SettingDialog::OnClickButtonMusic);
}

// The toggles take their stored state before the base Init runs.
Task<> SettingDialog::Init(Parameters parameters) {
    soundToggle->SetOn(GameSave::I().SoundOn());
    musicToggle->SetOn(GameSave::I().MusicOn());
    co_await StandardScreen::Init(std::move(parameters));
}

void SettingDialog::OnClickButtonSound(bool isOn) {
    GameSave::I().SetSoundOn(isOn);
    SoundManager::I().SoundOn(isOn);
}

void SettingDialog::OnClickButtonMusic(bool isOn) {
    GameSave::I().SetMusicOn(isOn);
    SoundManager::I().MusicOn(isOn);
}

} // namespace Borvane
