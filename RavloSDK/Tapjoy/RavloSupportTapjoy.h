#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// Connects the Tapjoy offerwall for the logged-in account, and shows it. The back-end pays for the offers taken; this
/// only tells it that the wall was requested.
class RavloSupportTapjoy final : public Component {
public:
    static Ref<RavloSupportTapjoy> Instance();
    /// Instantiates the persistent template "RavloTapjoy", which carries the component.
    static void LoadHook();

    /// Throws when there is no account, or the account has no Tapjoy record; the adapter then stays unprepared.
    void InstallTapJoy();
    /// Waits for the login, and then installs. Nothing calls it.
    Task<> Init();

    /// True once the wall has been shown and closed; false when it cannot be, or has no offers. A show while another
    /// is pending is false at once.
    Task<bool> TapjoyShowOfferWallAsync();
    void TapjoyShowOfferWall();
    void RequestOfferwall();

    bool IsPrepared = false;

    // Each raised by the wall's event of the same name. A show sets the request and dismiss ones.
    static Callback<>& TapJopyOnConnectSuccess();
    static Callback<std::string>& TapJopyOnConnectWarning();
    static Callback<std::string>& TapJopyOnConnectFailed();
    static Callback<>& TapJopyOnRequestSuccess();
    static Callback<>& TapJopyOnRequestFailure();
    static Callback<>& TapJopyOnContentReady();
    static Callback<>& TapJopyOnContentShow();
    static Callback<>& TapJopyOnContentDismiss();

    /// Raises the request's success one frame after it starts, and the dismissal one frame later. Nothing starts it.
    Routine DelayShowTapJoy();

    static constexpr const char* OfferwallPlacement = "offerwall";

private:
    void OnCreate() override;

    void HandleConnectSuccess();
    void HandleConnectWarning(std::string message);
    void HandleConnectFailed(std::string message);
    void HandleRequestSuccess(bool hasContent);
    void HandleRequestFailure(std::string error);
    void HandleContentReady();
    void HandleContentShow();
    void HandleContentDismiss();
    void OnOfferwallReady();
    void OnOfferwallDismissed();
};

} // namespace Ravlo
