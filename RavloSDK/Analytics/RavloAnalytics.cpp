/*
 * Passes events on to the analytics platform, by two routes. The overloads that take one parameter
 * or none build a FirebaseEventData, which is sent at once or queued in RavloFireBaseInit. The
 * overload that takes a list goes to the service directly, and so does the ad revenue, which uses
 * it.
 */
#include "RavloSDK/Analytics/RavloAnalytics.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "RavloSDK/Analytics/RavloFireBaseInit.h"

namespace Ravlo {
namespace {

// The RavloFireBaseInit component must exist by now, even for an event that is only to wait,
// because the queue lives in it.
void SendOrQueue(FirebaseEventData event) {
    const Ref<RavloFireBaseInit> platform = RavloFireBaseInit::Instance();
    if (platform->IsFirebaseInitialized())
        event.Send();
    else
        platform->AddNotProcessEvent(std::move(event));
}

} // namespace

void RavloAnalytics::LogEvent(std::string name) const {
    SendOrQueue({std::move(name)});
}

void RavloAnalytics::LogEvent(std::string name, std::string parameterName, std::string parameterValue) const {
    SendOrQueue({std::move(name), std::move(parameterName), std::move(parameterValue)});
}

void RavloAnalytics::LogEvent(std::string name, std::string parameterName, double parameterValue) const {
    SendOrQueue({std::move(name), std::move(parameterName), parameterValue});
}

void RavloAnalytics::LogEvent(std::string name, std::string parameterName, std::int64_t parameterValue) const {
    SendOrQueue({std::move(name), std::move(parameterName), parameterValue});
}

void RavloAnalytics::LogEvent(std::string name, std::string parameterName, int parameterValue) const {
    SendOrQueue({std::move(name), std::move(parameterName), parameterValue});
}

void RavloAnalytics::LogEvent(const std::string& name,
                              const std::vector<Services::AnalyticsParameter>& parameters) const {
    Service<Services::IAnalytics>().LogEvent(name, parameters);
}

void RavloAnalytics::LogEventAdRevenue(double revenue, const std::string& currency, const std::string& ad_type) const {
    // A revenue of 1,250,000 in USD is logged as value 1.25 with currency "USD".
    const double value = revenue / 1'000'000;
    LogEvent("ad_revenue", {{"value", value}, {"currency", currency}, {"ad_platform", "AdMob"}, {"ad_type", ad_type}});
    Log::Info("Logged ad revenue:{} === {} == {} of {}", revenue, value, currency, ad_type);
}

} // namespace Ravlo
