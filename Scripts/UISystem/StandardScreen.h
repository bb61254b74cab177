#pragma once

#include "Scripts/UISystem/BaseUIComp.h"

namespace Borvane {

/// What the game's screens have in common. One that has more to do in a step overrides it, and awaits this one.
class StandardScreen : public BaseUIComp {
public:
    static void Describe(TypeBuilder<StandardScreen>& type);

    /// Clears `decided`, and waits a frame.
    Task<> Init(Parameters parameters) override;
    /// Waits a frame.
    Task<> Show() override;
    /// Pops, and waits a frame.
    Task<> Hide() override;

    /// If it decides: hides the screen, and then runs the close action.
    Task<> OnClickButtonClose();

protected:
    /// Sets `decided`. False when that was set already, so that a second tap does nothing.
    [[nodiscard]] bool Decide() { return !std::exchange(decided, true); }

    bool decided = false;
    /// A screen that is opened with a close action stores it here.
    Callback<> closeCallback;
};

} // namespace Borvane
