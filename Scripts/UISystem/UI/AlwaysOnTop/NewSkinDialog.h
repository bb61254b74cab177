#pragma once

#include "Engine/UI/Image.h"
#include "Scripts/UISystem/BaseUIComp.h"

namespace Borvane {

/// Announces a skin that the player has just obtained. It has no buttons, and closes itself 5 s of game time after
/// it opened, so that a push of it ends only once it has gone.
class NewSkinDialog final : public BaseUIComp {
public:
    static void Describe(TypeBuilder<NewSkinDialog>& type);

    /// The `SkinData` obtained.
    Task<> Init(Parameters parameters) override;
    /// Plays its sound, waits and hides.
    Task<> Show() override;
    Task<> Hide() override;

private:
    Ref<Image> skinIcon;
    float showTime = 5;
};

} // namespace Borvane
