#include "RavloSDK/Modules/ShowHideAds.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloSupport.h"

namespace Ravlo {

Task<> ShowHideAds::FollowAccount() {
    // Never at once: the object is still in the middle of being activated.
    do co_await NextFrame();
    while (!RavloSupport::GetUser());
    Object().SetActive(RavloSupport::IsHasAds());
}

} // namespace Ravlo
