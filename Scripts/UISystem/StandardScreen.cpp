/*
 * Runs the common life of a screen, in which the first close tap after an Init hides the screen
 * and then runs its close action.
 */
#include "Scripts/UISystem/StandardScreen.h"

#include "Engine/Tasks/Wait.h"

namespace Borvane {

void StandardScreen::Describe(TypeBuilder<StandardScreen>& type) {
    type.Extends<BaseUIComp>().Method("OnClickButtonClose", &StandardScreen::OnClickButtonClose);
}

Task<> StandardScreen::Init(Parameters /*parameters*/) {
    decided = false;
    co_await NextFrame();
}

Task<> StandardScreen::Show() {
    co_await NextFrame();
}

Task<> StandardScreen::Hide() {
    Pop();
    co_await NextFrame();
}

Task<> StandardScreen::OnClickButtonClose() {
    // Later taps end here until Init clears the flag.
    if (!Decide()) co_return;
    co_await Hide();
    closeCallback();
}

} // namespace Borvane
