#include "Engine/Core/Statics.h"
#include "Engine/Net/Http.h"
#include "Engine/Net/Local/LocalTransport.h"
#include "Engine/Scene/World.h"
#include "Services/IAdNetwork.h"
#include "Services/IOfferwall.h"
#include "Services/IStore.h"
#include "Services/Local/LocalServices.h"
#include "Services/Local/LocalSheet.h"
#include "Tests/Support/RuntimeTest.h"

namespace Services {
namespace {

using namespace testing;
using Engine::Service;

/// The local services on a network that the test switches, as a device's own switch does.
class Offline : public Testing::RuntimeTest {
protected:
    void Configure(Engine::RuntimeOptions& options) override { options.httpTransport = &network; }
    void Prepare() override { ProvideLocalServices(*runtime); }

    /// What the service said within a few seconds, or "" when it said nothing. A sheet that it opened is closed.
    std::string Said() {
        (void)RunUntil([this] { return !said.empty(); }, 5);
        if (const Engine::Ref<LocalSheet> sheet = Engine::World::FindAny<LocalSheet>()) sheet->Close("Close");
        RunFrames(2);
        return std::exchange(said, {});
    }

    std::string LoadAd() {
        Service<IAdNetwork>().Load(AdFormat::Rewarded, "unit", {},
                                   [this](std::shared_ptr<FullScreenAd> loaded, const std::string& error) {
                                       ad = std::move(loaded);
                                       said = ad ? "loaded" : error;
                                   });
        return Said();
    }

    std::string ShowAd() {
        ad->OnAdFullScreenContentOpened += [this] { said = "opened"; };
        ad->OnAdFullScreenContentFailed += [this](const std::string& error) { said = error; };
        ad->Show();
        return Said();
    }

    std::string LoadBanner() {
        banner = Service<IAdNetwork>().CreateBanner("unit", {320, 50}, AdPosition::Bottom);
        banner->OnBannerAdLoaded += [this] { said = "loaded"; };
        banner->OnBannerAdLoadFailed += [this](const std::string& error) { said = error; };
        banner->LoadAd({});
        return Said();
    }

    std::string OpenWall() {
        Service<Offerwalls>().fyber->Show("", {}, false);
        return Said();
    }

    /// The store tells nothing when it asks the player, so its sheet counts as its answer.
    std::string Buy() {
        Service<IStore>().InitiatePurchase("diamonds_50");
        (void)RunUntil([this] { return !said.empty() || Engine::World::FindAny<LocalSheet>(); }, 5);
        if (!said.empty()) return std::exchange(said, {});
        Engine::World::FindAny<LocalSheet>()->Close("Cancel");
        RunFrames(2);
        said.clear();
        return "opened";
    }

    void TearDown() override {
        ad.reset();
        banner.reset();
        RuntimeTest::TearDown();
    }

    void SetUp() override {
        RuntimeTest::SetUp();
        OfferwallEvents& wall = Service<Offerwalls>().fyber->events;
        wall.connected += [this] { said = "connected"; };
        wall.shown += [this] { said = "shown"; };
        wall.failedToShow += [this](const std::string& error) { said = error; };
        Service<Offerwalls>().fyber->Start("app", "player");
        ASSERT_EQ(Said(), "connected");
        Service<IStore>().Initialize(
            {{"diamonds_50"}}, {.onPurchaseFailed = [this](const StoreProduct&, PurchaseFailureReason reason) {
                said = reason == PurchaseFailureReason::PurchasingUnavailable ? "unavailable"
                                                                              : std::to_string(int(reason));
            }});
        RunFrames(2);
    }

    std::string said;
    Engine::LocalTransport network{clock,
                                   [](const Engine::HttpRequest&) { return Engine::HttpResponse::Answer(200, "{}"); }};
    std::shared_ptr<FullScreenAd> ad;
    std::shared_ptr<BannerView> banner;
};

TEST_F(Offline, TheLocalServicesFailAsRealOnesDoAndWorkOnceTheNetworkIsBack) {
    ASSERT_EQ(LoadAd(), "loaded");
    network.SetOnline(false);
    EXPECT_EQ(ShowAd(), "No connection: the device is offline") << "a loaded ad";
    EXPECT_EQ(LoadAd(), "No connection: the device is offline");
    EXPECT_EQ(LoadBanner(), "No connection: the device is offline");
    EXPECT_EQ(OpenWall(), "No connection: the device is offline");
    EXPECT_EQ(Buy(), "unavailable");

    network.SetOnline(true);
    EXPECT_EQ(LoadAd(), "loaded");
    EXPECT_EQ(ShowAd(), "opened");
    EXPECT_EQ(LoadBanner(), "loaded");
    EXPECT_EQ(OpenWall(), "shown");
    EXPECT_EQ(Buy(), "opened");
}

} // namespace
} // namespace Services
