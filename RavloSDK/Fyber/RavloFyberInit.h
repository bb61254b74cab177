#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// Starts the Fyber offerwall for the logged-in account, and relays its events. The back-end pays for the offers
/// taken.
class RavloFyberInit final : public Component {
public:
    static Ref<RavloFyberInit> Instance();
    /// Creates the persistent object "RavloFyber" with the component.
    static void LoadHook();

    /// Waits for the login, and starts the wall if the account has a Fyber record.
    Task<> Init();
    /// Opens the wall; its events tell what came of it.
    void Show();

    bool IsPrepared = false;
    // Each show sets them.
    Callback<> OnOfwShownEvent;
    Callback<> OnOfwClosedEvent;
    Callback<> OnOfwFailedToShowEvent;

private:
    void OnCreate() override;

    void HandleShown();
    void HandleClosed();
    void HandleFailedToShow(std::string error);
};

} // namespace Ravlo
