/*
 * Awaits a login and logs a "Login" event whose parameter name, not its value, tells success from
 * failure: the value is 1 either way.
 */
#include "RavloSDK/Analytics/AnalyticsTest.h"

#include "RavloSDK/Modules/RavloSupport.h"

namespace Ravlo {

void AnalyticsTest::Describe(TypeBuilder<AnalyticsTest>& type) {
    type.Method("SendEvent", &AnalyticsTest::SendEvent);
}

Task<> AnalyticsTest::SendEvent() {
    const RavloResultRequest result = co_await RavloSupport::LoginAsync();
    RavloSupport::Analytics().LogEvent("Login", result.isSuccess ? "Login Success" : "Login Fail", 1);
}

} // namespace Ravlo
