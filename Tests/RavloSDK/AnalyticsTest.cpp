/*
 * Checks what happens to analytics events while the platform behind them is not ready yet. The
 * fixture installs a platform whose readiness the test sets by hand, launches the runtime on it
 * and runs time forward. What got through is read back from the local analytics that the platform
 * forwards to.
 */
#include "Engine/Core/Time.h"
#include "RavloSDK/Analytics/RavloFireBaseInit.h"
#include "Services/Local/LocalAnalytics.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Ravlo {
namespace {

using namespace testing;
using namespace Services;

/// Takes events as the local platform does, but is ready only when the test says so.
struct SlowPlatform final : IAnalytics {
    explicit SlowPlatform(const std::filesystem::path& folder) : local(folder) {}

    Task<DependencyStatus> CheckAndFixDependencies() override { co_return status; }
    std::optional<AnalyticsApp> DefaultApp() override { return app; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        local.LogEvent(name, parameters);
    }

    LocalAnalytics local;
    DependencyStatus status = DependencyStatus::Unavailable;
    std::optional<AnalyticsApp> app;
};

class Analytics : public Testing::SdkTest {
protected:
    // Registers the slow platform before Launch, so that it is in place from the first readiness
    // check on.
    void Prepare() override {
        runtime->Provide<IAnalytics>(platform);
        Install(*runtime);
        Launch();
    }

    std::shared_ptr<SlowPlatform> platform = std::make_shared<SlowPlatform>(dataFolder.Path());
};

TEST_F(Analytics, EventsWaitInOrderUntilThePlatformIsReady) {
    const RavloAnalytics& analytics = RavloSupport::Analytics();
    analytics.LogEvent("a");
    analytics.LogEvent("b", "int", 1);
    // 1 << 40 is 1099511627776, too big for 32 bits, so narrowing on the way would show in the
    // output.
    analytics.LogEvent("c", "long", std::int64_t{1} << 40);
    analytics.LogEvent("d", "double", 0.5);
    analytics.LogEvent("e", "text", "x");

    // Game time stands still from here, yet three attempts fail within 7 seconds: retries must not
    // depend on the time scale.
    Time::SetScale(0);
    RunFor(7);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each("Firebase initialization failed: Unavailable")));
    platform->status = DependencyStatus::Available;
    RunFor(3);
    EXPECT_THAT(AnalyticsEvents(), IsEmpty()) << "There is no app yet";

    platform->app.emplace();
    RunFor(10);
    // Logged once the platform is ready, it must still come behind the five that waited.
    analytics.LogEvent("f");
    EXPECT_EQ(Logged("Firebase Initialized Successfully"), 1);
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("a {}", R"(b {"int":1})", R"(c {"long":1099511627776})",
                                               R"(d {"double":0.5})", R"(e {"text":"x"})", "f {}"));
}

TEST_F(Analytics, RevenueDoesNotWait) {
    // The amount is in millionths: 250 / 1,000,000 = 0.00025. The platform is still Unavailable
    // and no frame runs before the check, so this event must bypass the queue.
    RavloSupport::Analytics().LogEventAdRevenue(250, "USD", "rewarded_ad");
    EXPECT_THAT(
        AnalyticsEvents(),
        ElementsAre(R"(ad_revenue {"value":0.00025,"currency":"USD","ad_platform":"AdMob","ad_type":"rewarded_ad"})"));
    EXPECT_EQ(Logged("Logged ad revenue:250 === 0.00025 == USD of rewarded_ad"), 1);
}

TEST_F(Analytics, ASecondComponentDestroysItsObject) {
    const auto first = RavloFireBaseInit::Instance();
    SceneObject& second = SceneObject::Create("Second");
    second.AddComponent<RavloFireBaseInit>();
    // No frame runs in between, so the object must be destroyed within AddComponent itself.
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(RavloFireBaseInit::Instance(), first);
}

} // namespace
} // namespace Ravlo
