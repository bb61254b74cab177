/*
 * Exposes a login and an offerwall show by name, each a task that waits for RavloSupport and logs
 * how it went.
 */
#include "RavloSDK/Tapjoy/RavloTapjoyTest.h"

#include "Engine/Core/Log.h"
#include "RavloSDK/Modules/RavloSupport.h"

namespace Ravlo {

void RavloTapjoyTest::Describe(TypeBuilder<RavloTapjoyTest>& type) {
    type.Method("Login", &RavloTapjoyTest::Login).Method("ShowOfferWall", &RavloTapjoyTest::ShowOfferWall);
}

Task<> RavloTapjoyTest::Login() {
    const RavloResultRequest result = co_await RavloSupport::LoginAsync();
    Log::Info("{}", result.isSuccess ? "Login success" : "Login failed");
}

// The outcome reaches only the log, as the task itself returns no value.
Task<> RavloTapjoyTest::ShowOfferWall() {
    const bool shown = co_await RavloSupport::ShowTapJoyAsync();
    Log::Info("{}", shown ? "ShowOfferWall success" : "ShowOfferWall failed");
}

} // namespace Ravlo
