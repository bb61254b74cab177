#pragma once

#include "Engine/UI/Label.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

/// A screen that covers the game while it waits.
class WaitingScreen : public StandardScreen {
public:
    static void Describe(TypeBuilder<WaitingScreen>& type);

protected:
    /// Keeps the screen above the others of its layer, and counts the dots after its text.
    void KeepWaiting();

private:
    Ref<Label> waitText;
    std::string loadingText = "Loading";
};

} // namespace Borvane
