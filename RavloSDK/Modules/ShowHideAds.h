#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// Hides its object, such as a banner's frame, from an account that gets no ads.
class ShowHideAds final : public Component {
private:
    void OnEnable() override { FollowAccount().Forget(); }

    Task<> FollowAccount();
};

} // namespace Ravlo
