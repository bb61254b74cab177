#include "RavloSDK/Fyber/FyberOfferWall.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/CompletionSource.h"
#include "RavloSDK/Fyber/RavloFyberInit.h"
#include "RavloSDK/Modules/RavloConstants.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"

namespace Ravlo {

bool FyberOfferWall::isHas() const {
    const Ref<RavloUser> user = RavloSupport::GetUser();
    return user && user->fyber;
}

Task<bool> FyberOfferWall::ShowAsync() {
    const Ref<RavloFyberInit> fyber = RavloFyberInit::Instance();
    if (!fyber || !fyber->IsPrepared) {
        Log::Warning("Fyber is not prepared, require login again");
        co_return false;
    }
    // The callbacks are shared, and a new show would take them from the one before, which would then never end.
    if (pending && !pending->IsDone()) {
        Log::Warning("The Fyber offerwall is being shown already");
        co_return false;
    }
    const CompletionSource<bool> source;
    pending = source;
    const auto shown = std::make_shared<bool>(false);
    fyber->OnOfwShownEvent = [shown] {
        RavloHttpSupport::SendRequest(RavloConstants::Http::fyberClick, "PUT", "", DefaultTimeout).Forget();
        *shown = true;
    };
    // A close without a show has nothing to report: it ends as not shown.
    fyber->OnOfwClosedEvent = [source, shown] { source.TrySetResult(*shown); };
    fyber->OnOfwFailedToShowEvent = [source] { source.TrySetResult(false); };
    fyber->Show();
    co_return co_await source.GetTask();
}

} // namespace Ravlo
