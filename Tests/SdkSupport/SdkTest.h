#pragma once

#include "RavloSDK/Install.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Services/Local/DirectBackend.h"
#include "Tests/Support/RuntimeTest.h"

namespace Testing {

/// A test inside a Runtime that has the SDK and the local services. Its requests reach a back-end of its own, on the
/// test's clock, which outlasts each Relaunch. The device is "device-1", with the advertising id "ads-1".
class SdkTest : public RuntimeTest {
protected:
    void SetUp() override;
    void Configure(Engine::RuntimeOptions& options) override;
    void Prepare() override;

    /// Changes to the back-end's default settings.
    virtual std::string BackendSettings() const { return "{}"; }
    /// The last step of Prepare. A game registers its own components here, and names its first scene. Without the
    /// game, the console that the game ships is stood in for by an empty one.
    virtual void Launch() {
        AddAsset(Engine::AssetKind::Template, "DebugConsole", "{}");
        runtime->Launch();
    }

    /// Logs in, expecting success, and lets the account's first upload end.
    Ravlo::RavloUser& LogIn();
    /// Has the back-end answer the next request for this path with 200 and this body.
    void AnswerNext(std::string path, std::string body);

    /// The requests recorded so far, each as "PUT /api/v1/user". It empties the record.
    std::vector<std::string> TakeRequests();
    /// The analytics events of all runs so far, each as `Login {"Login Success":1}`.
    std::vector<std::string> AnalyticsEvents() const;

    /// They take effect with the next Relaunch.
    Ravlo::SettingsOverrides settings{.backend = "http://backend.test"};
    std::unique_ptr<Backend::Handler> backend;
    /// Those that reached the back-end.
    std::vector<Engine::HttpRequest> requests;
    Engine::LocalTransport network{clock, [this](const Engine::HttpRequest& request) { return Serve(request); }};

    /// Records the request, and hands it to the back-end.
    virtual Engine::HttpResponse Serve(const Engine::HttpRequest& request);
};

} // namespace Testing
