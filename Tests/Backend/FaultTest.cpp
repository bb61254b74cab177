/*
 * Arms the handler with faults and checks which requests they strike, how often, and what each
 * kind does to the answer and to the player's money. Requests go through the fixture to the same
 * handler that holds the faults, so what one step leaves armed would strike the next.
 */
#include "Tests/Backend/Client.h"

namespace Backend {
namespace {

using Faults = Client;

TEST_F(Faults, StrikeByPathAndMethodAsOftenAsTold) {
    handler->Inject({.path = "/api/v1/user/money", .method = "GET", .count = 2, .status = 401});
    handler->Inject({.path = "/api/v1/user/money", .method = "GET"});
    // These two differ from the faults in path or in method, so they use up neither count.
    EXPECT_EQ(Send("GET", "/user/info").status, 200);
    EXPECT_EQ(Send("PUT", "/user/money", R"({"money": 1})").status, 200);
    // The faults strike in the order they were injected: 401 twice, then the second one once with
    // its default 500, then nothing.
    for (const int status : {401, 401, 500, 200}) EXPECT_EQ(Send("GET", "/user/money").status, status);

    handler->Inject({.count = Fault::Always});
    EXPECT_EQ(Send("GET", "/shop").status, 500);
    handler->ClearFaults();
    EXPECT_EQ(Send("GET", "/shop").status, 200);
}

TEST_F(Faults, EachKindSpoilsWhatItSays) {
    const struct {
        Fault::Kind kind;
        std::string answerHolds;
        bool isJson;
        bool spends;
    } cases[] = {{Fault::Fail, R"("statusCode":500)", true, false},
                 {Fault::Refuse, R"("isSuccess":false)", true, false},
                 {Fault::Substitute, "<html>", false, false},
                 {Fault::Drop, R"("isSuccess":true)", true, false},
                 {Fault::Truncate, R"({"data")", false, true},
                 {Fault::Mistype, R"({"money":"mistyped"},"isSuccess":true)", true, true}};
    for (const auto& [kind, answerHolds, isJson, spends] : cases) {
        SCOPED_TRACE(answerHolds);
        // Read before the fault is armed, because a fault without path or method strikes whichever
        // request comes next.
        const int before = Money();
        handler->Inject({.kind = kind, .body = "<html>"});
        const Response response = Send("PUT", "/user/money", R"({"money": -1})");
        EXPECT_EQ(response.status, kind == Fault::Fail ? 500 : 200);
        EXPECT_NE(response.body.find(answerHolds), std::string::npos) << response.body;
        EXPECT_EQ(Json::accept(response.body), isJson);
        // The flag counts as 0 or 1. Drop reports success yet leaves the money alone, while
        // Truncate and Mistype spoil the answer after the coin is spent.
        EXPECT_EQ(Money(), before - spends);
    }
}

} // namespace
} // namespace Backend
