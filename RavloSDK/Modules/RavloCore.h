#pragma once

#include "Engine/Scene/Component.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// Sits on the SDK's plug-in object, and reloads the balance whenever the player comes back to the app.
class RavloCore final : public Component {
public:
    static Ref<RavloCore> Instance();

    /// Creates the plug-in object.
    static void LoadHook();

    /// In debug mode, shows the in-game console of an app that ships one as the template "DebugConsole". The plug-in's
    /// hook and the ad network's each open one, so that debug mode shows two.
    static void OpenDebugConsole();

private:
    void OnCreate() override;
    void OnFocus(bool hasFocus) override;
};

} // namespace Ravlo
