/*
 * Shows a picture of the new skin with a sound, waits `showTime`, and pops itself without a tap.
 */
#include "Scripts/UISystem/UI/AlwaysOnTop/NewSkinDialog.h"

#include "Engine/Tasks/Wait.h"
#include "Scripts/SoundSystem/SoundManager.h"
#include "Scripts/UISystem/Widgets/SkinPictures.h"

namespace Borvane {

void NewSkinDialog::Describe(TypeBuilder<NewSkinDialog>& type) {
    type.Extends<BaseUIComp>().Field("skinIcon", &NewSkinDialog::skinIcon).Field("showTime", &NewSkinDialog::showTime);
}

Task<> NewSkinDialog::Init(Parameters parameters) {
    const auto& skin = parameters.Required<SkinData>(0);
    // A pet keeps the picture that the image already has.
    if (skin.category != eSkinCategory::Pet) skinIcon->sprite = SkinPictures::Picture(skin);
    co_await NextFrame();
}

Task<> NewSkinDialog::Show() {
    SoundManager::I().PlaySound("new_skin_unlock");
    co_await Seconds(showTime);
    // Awaited inside Show, so Show ends after the pop.
    co_await Hide();
}

Task<> NewSkinDialog::Hide() {
    Pop();
    co_await NextFrame();
}

} // namespace Borvane
