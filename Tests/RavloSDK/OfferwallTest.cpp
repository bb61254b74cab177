/*
 * Runs the Tapjoy and Fyber offer walls against the test back-end and checks the tasks' results,
 * the player's balance and the requests sent. A show gives a task that stays open while the wall's
 * sheet is up; Tap presses a button of that sheet and lets the traffic settle, and its Close
 * button ends the task. Start must come before a wall can be shown, and it drops its own requests
 * so that a test counts what follows. Tests that loop over Walls put both walls through the same
 * steps.
 */
#include "Engine/Core/JsonNode.h"
#include "Engine/Core/Statics.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "RavloSDK/Fyber/RavloFyberInit.h"
#include "RavloSDK/Tapjoy/RavloSupportTapjoy.h"
#include "Services/IOfferwall.h"
#include "Services/Local/LocalOfferwall.h"
#include "Services/Local/LocalSheet.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Ravlo {
namespace {

using namespace testing;

/// The two walls, each with its way to be shown and its click report.
struct WallCase {
    const char* name;
    Task<bool> (*show)();
    const char* click;
    // A pointer to member, so that Local picks this wall out of the services that the runtime
    // provides at the time of the call.
    std::shared_ptr<Services::IOfferwall> Services::Offerwalls::* wall;
};

const WallCase Walls[] = {
    {"Tapjoy", &RavloSupport::ShowTapJoyAsync, "PUT /api/v1/user/tapjoy-click", &Services::Offerwalls::tapJoy},
    {"Fyber", [] { return RavloSupport::fyberOfferWall().ShowAsync(); }, "PUT /api/v1/user/fyber-click",
     &Services::Offerwalls::fyber},
};

class Offerwalls : public Testing::SdkTest {
protected:
    /// Logs in and starts both walls, as the game does.
    void Start() {
        LogIn();
        // Init is started and left to run: it looks for the login by itself, and the frames below
        // give it the time.
        RavloFyberInit::Instance()->Init().Forget();
        // The login must be done by now, since InstallTapJoy throws when the account has no tapJoy
        // record.
        RavloSupportTapjoy::Instance()->InstallTapJoy();
        RunFrames(2);
        TakeRequests();
    }

    static Services::LocalOfferwall& Local(const WallCase& wall) {
        // Casting to a reference throws std::bad_cast if the wall is not the local one, so no test
        // goes on with the wrong kind.
        return dynamic_cast<Services::LocalOfferwall&>(*(Service<Services::Offerwalls>().*wall.wall));
    }

    Engine::Ref<Services::LocalSheet> Sheet() {
        // A show does not put up its sheet within the call, so a few frames pass before the
        // search. The result is empty if no wall came up.
        RunFrames(3);
        return World::FindAny<Services::LocalSheet>();
    }

    void Tap(std::string_view button) {
        const Engine::Ref<Services::LocalSheet> sheet = Sheet();
        ASSERT_TRUE(sheet) << "No wall is shown";
        sheet->Object().Find(button)->GetComponent<Button>()->OnClick();
        // The offer's answer must be in before a test reads the balance or the status; the two
        // frames after it let the sheet take the answer in.
        ASSERT_TRUE(RunUntil([] { return Http::InFlight() == 0; }));
        RunFrames(2);
    }

    // The sheet is used unchecked here, so call this while a wall is shown.
    std::string Status() { return Sheet()->Object().Find("Status")->GetComponent<Label>()->text; }

    int Money() {
        Await(RavloSupport::RefreshUserAsync());
        return RavloSupport::GetUser()->Money();
    }
};

TEST_F(Offerwalls, AWallShownAndClosedGivesTrueAndItsOfferIsPaidOnce) {
    Start();
    // As after a second login: the handlers are not doubled.
    RavloSupportTapjoy::Instance()->InstallTapJoy();
    RavloFyberInit::Instance()->Init().Forget();
    RunFrames(2);
    TakeRequests();

    // The running balance for both walls: from 10 it goes to 35 after Tapjoy's offer and to 60
    // after Fyber's.
    int money = Money();
    for (const WallCase& wall : Walls) {
        SCOPED_TRACE(wall.name);
        const Task<bool> show = wall.show();
        Tap("Offer");
        // The expected value is raised inside the check, which evaluates each argument once, so
        // the check after the second tap compares with the raised value.
        EXPECT_EQ(Money(), money += 25);
        EXPECT_THAT(Status(), HasSubstr("25 diamonds"));
        Tap("Offer");
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(Status(), "You have taken this offer already.");
        Tap("Close");
        EXPECT_TRUE(Await(show));

        // Money() sends requests of its own, so the two of interest are counted and the list is
        // not compared as a whole.
        const std::vector<std::string> sent = TakeRequests();
        EXPECT_EQ(std::ranges::count(sent, wall.click), 1);
        // Two posts for one payment: the second tap does reach the back-end, and is answered there
        // without paying.
        EXPECT_EQ(std::ranges::count(sent, "POST /api/v1/partner/offer"), 2);
    }
}

TEST_F(Offerwalls, TheFyberOfferNamesTheGamesPackage) {
    Start();
    const Task<bool> show = RavloSupport::fyberOfferWall().ShowAsync();
    Tap("Offer");
    const auto offer = std::ranges::find_if(requests, [](const HttpRequest& r) { return r.url.ends_with("/offer"); });
    ASSERT_NE(offer, requests.end());
    const JsonNode body = JsonNode::Parse(offer->body, "offer");
    EXPECT_EQ(body["gamePackageId"].String(), RavloSupport::GetUser()->gamePackageId);
    EXPECT_EQ(body["userId"].String(), "ads-1");
    Tap("Close");
    EXPECT_TRUE(Await(show));
}

TEST_F(Offerwalls, EveryShowEndsEvenWhenTheWallIsNotShown) {
    for (const WallCase& wall : Walls) {
        SCOPED_TRACE(wall.name);
        EXPECT_FALSE(Await(wall.show())) << "Before the login";
    }
    EXPECT_EQ(Logged("Tapjoy is not prepared, require login again"), 1);
    EXPECT_EQ(Logged("Fyber is not prepared, require login again"), 1);

    Start();
    for (const WallCase& wall : Walls) {
        SCOPED_TRACE(wall.name);
        const Task<bool> first = wall.show();
        const Task<bool> second = wall.show();
        // The second show is done at once, without a frame, and gives false. The first keeps the
        // sheet and still ends with true.
        ASSERT_TRUE(second.IsDone());
        EXPECT_FALSE(second.Result());
        Tap("Close");
        EXPECT_TRUE(Await(first));
    }
    // Showing and closing a wall without a tap on Offer must not ask for a payment.
    EXPECT_THAT(TakeRequests(), Each(Not(HasSubstr("partner"))));
}

TEST_F(Offerwalls, AWallThatIsNeverShownEndsAsNotShownAndAnEmptyTapjoyWallIsStillReported) {
    Start();
    // The request for the wall succeeds but brings nothing to show, so the click is reported while
    // the show ends with false and no sheet.
    Local(Walls[0]).hasContent = false;
    EXPECT_FALSE(Await(RavloSupport::ShowTapJoyAsync()));
    EXPECT_EQ(Logged("No content available for offerwall"), 1);
    EXPECT_FALSE(World::FindAny<Services::LocalSheet>());
    RunFrames(2);
    EXPECT_THAT(TakeRequests(), ElementsAre("PUT /api/v1/user/tapjoy-click")) << "The request itself succeeded";

    const Task<bool> fyber = RavloSupport::fyberOfferWall().ShowAsync();
    // Raises the closed event before a frame has shown the wall, so the show ends as not shown.
    Local(Walls[1]).events.closed();
    EXPECT_FALSE(Await(fyber));
    // The sheet comes up after that all the same, and is closed here.
    Tap("Close");
}

TEST_F(Offerwalls, FyberStartsWithinAPollOfTheLogin) {
    RavloFyberInit::Instance()->Init().Forget();
    // Three seconds without a login must neither prepare Fyber nor end its waiting.
    RunFor(3);
    EXPECT_FALSE(RavloFyberInit::Instance()->IsPrepared);
    LogIn();
    // Init is not called again: the one still waiting must notice the login within 0.95 seconds.
    RunFor(0.95);
    EXPECT_TRUE(RavloFyberInit::Instance()->IsPrepared);
}

TEST_F(Offerwalls, AnAccountWithoutTapjoyLeavesItUnprepared) {
    // The login succeeds, but its data has no tapJoy record, which is what the install trips over.
    AnswerNext("/api/v1/user/login", R"({"isSuccess": true, "data": {"accessToken": "", "adsCountdown": {}}})");
    LogIn();
    EXPECT_THROWS_SAYING(RavloSupportTapjoy::Instance()->InstallTapJoy(), "no tapJoy record");
    EXPECT_FALSE(RavloSupport::IsHasTapJoy());
    EXPECT_FALSE(RavloSupport::IsHasFyber());
    EXPECT_FALSE(Await(RavloSupport::ShowTapJoyAsync()));
}

} // namespace
} // namespace Ravlo
