/*
 * Ties the common offer popup to its own templates and its own events.
 */
#include "RavloSDK/Ads/AdsFirstRewardPopup.h"

#include "Engine/Core/Statics.h"

namespace Ravlo {

void AdsFirstRewardPopup::Describe(TypeBuilder<AdsFirstRewardPopup>& type) {
    type.Extends<AdsOfferPopup>();
}

void AdsFirstRewardPopup::Open() {
    OpenPopup<AdsFirstRewardPopup>("AdsFirstRewardPopup");
}

AdsOfferPopup::Shared& AdsFirstRewardPopup::SharedState() {
    // A type of its own gives this popup a separate static state.
    struct State : Shared {};
    return Static<State>();
}

} // namespace Ravlo
