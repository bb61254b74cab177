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

    /// Reloads the account. Without a valid token it fails at once, and does not log in.
    static Task<RavloResultRequest> LoadUser();

    static Task<std::optional<std::string>> GetAdsID();

    /// Empty before the first login's outcome; from then on the same account for the whole run.
    static Ref<RavloUser> User();
    static bool IsLoggeds();

    static AdMode adMode();
    static void SetAdMode(AdMode mode);
};

} // namespace Ravlo
