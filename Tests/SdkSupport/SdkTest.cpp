/*
 * Connects a test runtime to a back-end handler in the same process, so that SDK requests are
 * answered without a real network. Setup makes the handler first, the runtime then gets the local
 * transport, and the services, the SDK and the launch follow in that order. Requests pass through
 * Serve, which records them before the handler answers.
 */
#include "Tests/SdkSupport/SdkTest.h"

#include "Engine/Net/Http.h"
#include "Services/Local/LocalServices.h"

#include <utility>

namespace Testing {

using namespace Engine;

void SdkTest::SetUp() {
    dataFolder.Write("device.json", R"({"deviceId": "device-1", "advertisingId": "ads-1"})");
    // Prepare reads the handler's shared key, so the handler must exist before the base class sets
    // up the runtime.
    backend =
        std::make_unique<Backend::Handler>("", Backend::Settings(BackendSettings()), Services::BackendClock(clock));
    RuntimeTest::SetUp();
}

void SdkTest::Configure(RuntimeOptions& options) {
    options.httpTransport = &network;
}

void SdkTest::Prepare() {
    Services::ProvideLocalServices(*runtime,
                                   {.backend = settings.backend.value_or(""), .sharedKey = backend->SharedKey()});
    Ravlo::Install(*runtime, settings);
    Launch();
}

HttpResponse SdkTest::Serve(const HttpRequest& request) {
    requests.push_back(request);
    return Services::AnswerFrom(*backend)(request);
}

Ravlo::RavloUser& SdkTest::LogIn() {
    const Ravlo::RavloResultRequest result = Await(Ravlo::RavloSupport::LoginAsync());
    EXPECT_TRUE(result.isSuccess) << result.ToString();
    // Logging in can leave requests running, and waiting for them keeps them out of what the test
    // does next.
    EXPECT_TRUE(RunUntil([] { return Http::InFlight() == 0; }));
    return *Ravlo::RavloSupport::GetUser();
}

void SdkTest::AnswerNext(std::string path, std::string body) {
    backend->Inject({.kind = Backend::Fault::Substitute, .path = std::move(path), .body = std::move(body)});
}

std::vector<std::string> SdkTest::TakeRequests() {
    std::vector<std::string> lines;
    // The exchange leaves an empty record behind, so the next call returns only later requests.
    for (const HttpRequest& request : std::exchange(requests, {}))
        lines.push_back(request.method + ' ' + Services::PathOf(request.url));
    return lines;
}

std::vector<std::string> SdkTest::AnalyticsEvents() const {
    std::vector<std::string> events;
    // If no event has been written, the file does not open and the result is empty.
    std::ifstream file(dataFolder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const JsonNode event = JsonNode::Parse(line, "analytics.jsonl");
        events.push_back(event["event"].String() + ' ' + event["parameters"].Text());
    }
    return events;
}

} // namespace Testing
