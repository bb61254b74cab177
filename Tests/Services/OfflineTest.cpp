/*
 * Runs the local ad, offerwall and store services over one simulated network and checks what each
 * reports before, during and after a time offline. The handlers write into one shared string,
 * said, and Said() runs frames until something is there, hands it over and leaves it empty for the
 * next step. A step therefore starts a request and then reads Said() once; a request whose answer
 * is left unread would mix with the next one's. The ad and the banner are kept between steps,
 * because the test needs ones that loaded while the network was still on.
 */
#include "Engine/Core/Statics.h"
#include "Engine/Net/Local/LocalTransport.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Services/IAdNetwork.h"
#include "Services/IOfferwall.h"
#include "Services/IStore.h"
#include "Services/Local/LocalServices.h"
#include "Services/Local/LocalSheet.h"
#include "Tests/Support/RuntimeTest.h"

namespace Services {
namespace {

using Engine::Service;

constexpr std::string_view NoConnection = "No connection: the device is offline";

/// The local services on a network that the test switches off and on, as a device's own switch does. Each step gives
/// what the service said: "loaded", "opened", "shown", or its failure's text.
class Offline : public Testing::RuntimeTest {
protected:
    // The options hold only a pointer to the transport. The fixture owns it, and TearDown destroys
    // the Runtime before the fixture's members go.
    void Configure(Engine::RuntimeOptions& options) override { options.httpTransport = &network; }
    void Prepare() override { ProvideLocalServices(*runtime); }

    void SetUp() override {
        // This makes the Runtime and calls Configure and Prepare, so it has to come before
        // anything below asks for a service.
        RuntimeTest::SetUp();
        OfferwallEvents& events = Wall().events;
        // The handlers are added before Start, so that the "connected" awaited below cannot slip
        // by unheard.
        events.connected += [this] { said = "connected"; };
        events.requestSucceeded += [this](bool) { said = "found"; };
        events.requestFailed += [this](const std::string& error) { said = error; };
        events.shown += [this] { said = "shown"; };
        events.failedToShow += [this](const std::string& error) { said = error; };
        Wall().Start("app", "player");
        ASSERT_EQ(Said(), "connected");
        Service<IStore>().Initialize(
            {{"diamonds_50"}}, {.onPurchaseFailed = [this](const StoreProduct&, PurchaseFailureReason reason) {
                // PurchasingUnavailable has a word of its own, so that the offline step cannot
                // pass on some other kind of purchase failure.
                said = reason == PurchaseFailureReason::PurchasingUnavailable ? "unavailable" : "failed";
            }});
        RunFrames(2);
    }

    void TearDown() override {
        // The ad and the banner are let go while their Runtime still exists. As members of the
        // fixture they would otherwise outlive it.
        ad.reset();
        banner.reset();
        RuntimeTest::TearDown();
    }

    static IOfferwall& Wall() { return *Service<Offerwalls>().fyber; }

    /// What was said within a few seconds. A sheet that was opened is closed.
    std::string Said() {
        (void)RunUntil([this] { return !said.empty() || Engine::World::FindAny<LocalSheet>(); }, 5);
        // The wait ends at whichever comes first, a text or a sheet. One more frame gives the
        // other a chance to follow.
        RunFrames(1);
        if (const Engine::Ref<LocalSheet> sheet = Engine::World::FindAny<LocalSheet>()) {
            // The store says nothing when it asks the player, so its sheet is its answer.
            if (said.empty()) said = "opened";
            // The answer is taken before the sheet is closed, and said is cleared once more after
            // it. Whatever the handlers write because of the "Cancel" is dropped and cannot pass
            // for the next step's answer.
            const std::string answer = std::exchange(said, {});
            sheet->Close("Cancel");
            RunFrames(2);
            said.clear();
            return answer;
        }
        // Empty when nothing was said in time, which matches none of the texts that the test
        // expects.
        return std::exchange(said, {});
    }

    std::string LoadAd() {
        Service<IAdNetwork>().Load(AdFormat::Rewarded, "unit", {},
                                   [this](std::shared_ptr<FullScreenAd> loaded, const std::string& error) {
                                       // A failed load moves null into ad, so the ad from an
                                       // earlier load is dropped as well.
                                       ad = std::move(loaded);
                                       said = ad ? "loaded" : error;
                                   });
        return Said();
    }

    // Needs a LoadAd that gave "loaded" just before, since ad is null after a failed one.
    std::string ShowAd() {
        ad->OnAdFullScreenContentOpened += [this] { said = "opened"; };
        ad->OnAdFullScreenContentFailed += [this](const std::string& error) { said = error; };
        ad->Show();
        return Said();
    }

    std::string LoadBanner() {
        banner = Service<IAdNetwork>().CreateBanner("unit", {320, 50}, AdPosition::Bottom);
        // The handlers go on before LoadAd and stay on the banner, so a later Show reports through
        // them too.
        banner->OnBannerAdLoaded += [this] { said = "loaded"; };
        banner->OnBannerAdLoadFailed += [this](const std::string& error) { said = error; };
        banner->LoadAd({});
        return Said();
    }

    /// Whether the banner draws anything.
    static bool IsDrawn() {
        for (const Engine::Ref<Engine::Canvas>& canvas : Engine::World::FindAll<Engine::Canvas>()) {
            const Engine::Ref<Engine::SceneObject> content = canvas->Object().Find("Content");
            // The canvas alone does not count: a banner whose "Content" is missing or inactive is
            // not drawn.
            if (canvas->Object().name == "AdBanner" && content && content->IsActive()) return true;
        }
        return false;
    }

    std::string said;
    // The clock belongs to the base class, so it is already constructed here. While online, every
    // request is answered with status 200 and an empty JSON object.
    Engine::LocalTransport network{clock,
                                   [](const Engine::HttpRequest&) { return Engine::HttpResponse::Answer(200, "{}"); }};
    std::shared_ptr<FullScreenAd> ad;
    std::shared_ptr<BannerView> banner;
};

TEST_F(Offline, TheLocalServicesFailThroughTheirOwnEventsUntilTheNetworkIsBack) {
    ASSERT_EQ(LoadAd(), "loaded");
    ASSERT_EQ(LoadBanner(), "loaded");
    ASSERT_TRUE(IsDrawn());

    network.SetOnline(false);
    EXPECT_EQ(ShowAd(), NoConnection) << "an ad that had loaded";
    banner->Show();
    EXPECT_EQ(Said(), NoConnection) << "a banner that had loaded asks for its next ad";
    EXPECT_FALSE(IsDrawn());
    // From here ad is null, so no ad can be shown until a load succeeds again.
    EXPECT_EQ(LoadAd(), NoConnection);
    EXPECT_EQ(LoadBanner(), NoConnection);
    EXPECT_FALSE(IsDrawn());
    Wall().Request("offerwall");
    EXPECT_EQ(Said(), NoConnection);
    Wall().Show("", {}, false);
    EXPECT_EQ(Said(), NoConnection);
    Service<IStore>().InitiatePurchase("diamonds_50");
    EXPECT_EQ(Said(), "unavailable");

    network.SetOnline(true);
    // Loading comes before showing here, because the offline load above left no ad to show.
    EXPECT_EQ(LoadAd(), "loaded");
    EXPECT_EQ(ShowAd(), "opened");
    EXPECT_EQ(LoadBanner(), "loaded");
    EXPECT_TRUE(IsDrawn());
    Wall().Request("offerwall");
    EXPECT_EQ(Said(), "found");
    Wall().Show("", {}, false);
    EXPECT_EQ(Said(), "shown");
    Service<IStore>().InitiatePurchase("diamonds_50");
    EXPECT_EQ(Said(), "opened");
}

} // namespace
} // namespace Services
