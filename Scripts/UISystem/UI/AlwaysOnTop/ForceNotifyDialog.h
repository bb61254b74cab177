#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Label.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// The notice that the connection is lost. It stands in the scene, above the stack of screens, and works while the game
/// is paused. It counts as closed once its object is inactive.
class ForceNotifyDialog final : public Component {
public:
    static void Describe(TypeBuilder<ForceNotifyDialog>& type);

    Task<> Show(std::string text);
    Task<> Hide();
    Task<> OnClickButtonCLose();

private:
    Task<> Play(std::string state);

    Ref<Animator> animator;
    Ref<Label> notifyText;
    bool decided = false;
};

} // namespace Borvane
