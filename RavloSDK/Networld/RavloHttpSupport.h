#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"
#include "RavloSDK/Modules/DomainGameConfig.h"
#include "RavloSDK/Networld/WebRequest.h"

namespace Ravlo {

/// Carries every request to the back-end, and holds the SDK's view of the connection.
class RavloHttpSupport final : public Component {
public:
    using Handler = Callback<const WebRequest&>;

    /// The base addresses for a build whose settings name none.
    static constexpr std::string_view prd_domain = "https://api.ravlo.invalid";
    static constexpr std::string_view dev_domain = "https://dev.ravlo.invalid";

    static void Describe(TypeBuilder<RavloHttpSupport>& type);
    static Ref<RavloHttpSupport> Instance();

    /// The access token. Empty before the first login, and once it has been found expired.
    static const std::string& Token();
    static void SetToken(std::string token);

    /// Sends a JSON body to a path of the back-end, after a new login if the token has expired. A failure of the
    /// transport or an HTTP error is an outcome, not an exception.
    static Task<WebRequest> SendRequest(std::string url, std::string method, std::string jsonData,
                                        int timeout = DefaultTimeout, int resends = MaxResends);

    /// Likewise, but with the token as it is.
    Routine SendRequest(std::string url, std::string method, std::string jsonData, Handler onSuccess, Handler onFail,
                        int timeout = DefaultTimeout);

    /// The page that tells whether there is a connection: the back-end's own, unless the settings name another.
    const std::string& ProbeAddress() const { return probeAddress; }

    /// Whether the probe page answers now.
    static Task<bool> CheckInternetConnection();

    /// Keeps isInternetConnected up to date, and announces its changes.
    Routine CheckInternet();

    bool isInternetConnected = false;
    Signal<> onInternetConnected;
    Signal<> onInternetDisconnected;

private:
    void OnCreate() override;

    static Task<> RefreshToken(bool isLogin);
    Task<WebRequest> SendRequestRoutine(std::string url, std::string method, std::string jsonData, int timeout,
                                        int resends);

    Asset<Ravlo::DomainGameConfig> DomainGameConfig;
    std::string domain;
    std::string probeAddress;
};

} // namespace Ravlo
