#pragma once

#include "RavloSDK/Modules/RavloUser.h"
#include "RavloSDK/Networld/WebRequest.h"

namespace Ravlo {

/// Logs the device in, and keeps the account. An answer that is no envelope fails the task.
class RavloLoginSupport {
public:
    /// LoginUser, and its analytics event.
    static Task<RavloResultRequest> LoginAsync();

    /// A first login that cannot reach the back-end still leaves an account, made from the local store.
    static Task<RavloResultRequest> LoginUser(int resends = MaxResends);

    /// Reloads the account. Without a valid token it logs in again first, once there is an account.
    static Task<RavloResultRequest> LoadUser();

    /// Logs in again: at once after a login that went well, and otherwise only once a wait has passed that grows with
    /// each login that failed since, so that a back-end that refuses is not pressed. A login under way is waited for in
    /// place of another. True when logged in after.
    static Task<bool> LogInAgain();

    static Task<std::optional<std::string>> GetAdsID();

    /// Empty before the first login's outcome; from then on the same account for the whole run.
    static Ref<RavloUser> User();
    static bool IsLoggeds();

    static AdMode adMode();
    static void SetAdMode(AdMode mode);
};

} // namespace Ravlo
