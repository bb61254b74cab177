#include "Backend/Handler.h"
#include "Engine/Core/JsonNode.h"
#include "Engine/Core/Statics.h"
#include "Engine/Net/Http.h"
#include "Engine/Net/Local/LocalTransport.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Services/IOfferwall.h"
#include "Services/Local/DirectBackend.h"
#include "Services/Local/LocalServices.h"
#include "Services/Local/LocalSheet.h"
#include "Tests/Support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <utility>

namespace Services {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// The Fyber wall of a player who has logged in to a back-end of the test's own, whose answers the test can lose after
/// the back-end has done its work.
class OfferReports : public Testing::RuntimeTest {
protected:
    void SetUp() override {
        backend = std::make_unique<Backend::Handler>("", Backend::Settings(R"({"newAccount": {"money": 100}})"),
                                                     BackendClock(clock));
        RuntimeTest::SetUp();
        Wall().Start("app", "ads-1");
        RunFrames(2);
        Wall().Show("", {}, false);
        ASSERT_TRUE(RunUntil([] { return bool(World::FindAny<LocalSheet>()); }, 5));
    }

    void Configure(RuntimeOptions& options) override { options.httpTransport = &network; }
    void Prepare() override {
        ProvideLocalServices(*runtime, {.backend = "http://backend.test", .sharedKey = backend->SharedKey()});
    }

    static IOfferwall& Wall() { return *Service<Offerwalls>().fyber; }

    /// The status that the wall shows once the back-end has answered.
    std::string TakeOffer() {
        const Ref<LocalSheet> sheet = World::FindAny<LocalSheet>();
        sheet->Object().Find("Offer")->GetComponent<Button>()->OnClick();
        EXPECT_TRUE(RunUntil([] { return Http::InFlight() == 0; }));
        RunFrames(2);
        return sheet->Object().Find("Status")->GetComponent<Label>()->text;
    }

    std::int64_t Money() {
        const Backend::Response answer = backend->Handle({"POST", "/api/v1/user/login", "", Login});
        return JsonNode::Parse(answer.body, "login")["data"]["money"].Integer();
    }

    static constexpr const char* Login =
        R"({"adsId": "ads-1", "gamePackageId": "com.example.game", "deviceId": "d1", "platform": 0,
            "version": "1.0.0", "adMode": true})";

    std::unique_ptr<Backend::Handler> backend;
    /// How many answers are lost after the back-end has done its work.
    int answersToLose = 0;
    /// Whether the next request is sent twice, as a transport does that finds its connection closed, and only the
    /// second answer heard.
    bool sendTwice = false;
    LocalTransport network{clock, [this](const HttpRequest& request) {
                               if (std::exchange(sendTwice, false)) AnswerFrom (*backend)(request);
                               HttpResponse answer = AnswerFrom(*backend)(request);
                               if (answersToLose == 0) return answer;
                               --answersToLose;
                               return HttpResponse::ConnectionError("The connection was closed");
                           }};
};

TEST_F(OfferReports, AReportSentAgainAfterALostAnswerThatWasCreditedCountsAsTaken) {
    Money();
    answersToLose = 1;
    EXPECT_EQ(TakeOffer(), "The offer cannot be reached now. Please try again later.");
    EXPECT_THAT(TakeOffer(), HasSubstr("diamonds are on their way"));
    EXPECT_EQ(TakeOffer(), "You have taken this offer already.");
    EXPECT_EQ(Money(), 125);
}

TEST_F(OfferReports, AReportThatTheTransportSentTwiceCountsAsTaken) {
    Money();
    sendTwice = true;
    EXPECT_THAT(TakeOffer(), HasSubstr("diamonds are on their way"));
    EXPECT_EQ(TakeOffer(), "You have taken this offer already.");
    EXPECT_EQ(Money(), 125);
}

} // namespace
} // namespace Services
