/*
 * Starts a login without waiting for it, and offers Show by name to the panel; a Show before the
 * wall is prepared logs False.
 */
#include "RavloSDK/Fyber/RavloFyberTest.h"

#include "Engine/Core/Log.h"
#include "RavloSDK/Modules/RavloSupport.h"

namespace Ravlo {

void RavloFyberTest::Describe(TypeBuilder<RavloFyberTest>& type) {
    type.Method("Show", &RavloFyberTest::Show);
}

void RavloFyberTest::OnStart() {
    RavloSupport::LoginAsync().Forget();
}

Task<> RavloFyberTest::Show() {
    const bool shown = co_await RavloSupport::fyberOfferWall().ShowAsync();
    Log::Info("Show result: {}", shown ? "True" : "False");
}

} // namespace Ravlo
