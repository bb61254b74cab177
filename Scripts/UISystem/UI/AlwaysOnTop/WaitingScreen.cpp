/*
 * Lets a subclass keep its screen on top and its dots moving, by calling `KeepWaiting` from its
 * update or physics step.
 */
#include "Scripts/UISystem/UI/AlwaysOnTop/WaitingScreen.h"

#include "Engine/Core/Time.h"

namespace Borvane {

void WaitingScreen::Describe(TypeBuilder<WaitingScreen>& type) {
    type.Extends<StandardScreen>()
        .Field("waitText", &WaitingScreen::waitText)
        .Field("loadingText", &WaitingScreen::loadingText);
}

void WaitingScreen::KeepWaiting() {
    static constexpr std::array Dots{".  ", ".. ", "..."};

    Object().SetAsLastSibling();
    // At 7.9 s, 7 % 3 is 1, which picks two dots.
    waitText->text = loadingText + Dots[static_cast<std::size_t>(Time::Now(TimeBase::Real)) % Dots.size()];
}

} // namespace Borvane
