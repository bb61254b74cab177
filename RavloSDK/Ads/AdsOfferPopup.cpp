/*
 * Makes, shows and closes the popup behind each offer. The first opening instantiates a template,
 * whose `OnCreate` registers it in the state of its class; later openings reuse that object.
 * `Show` and `Close` update the state, the touches and the animation before they raise their
 * event, so listeners see the new state.
 */
#include "RavloSDK/Ads/AdsOfferPopup.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "RavloSDK/Modules/RavloSupport.h"

#include <fmt/format.h>

namespace Ravlo {

void AdsOfferPopup::Describe(TypeBuilder<AdsOfferPopup>& type) {
    type.Field("_priority", &AdsOfferPopup::_priority)
        .Field("_closeButton", &AdsOfferPopup::_closeButton)
        .Field("_getButton", &AdsOfferPopup::_getButton)
        .Field("_rewardText", &AdsOfferPopup::_rewardText)
        .Field("_animator", &AdsOfferPopup::_animator);
}

Ref<AdsOfferPopup> AdsOfferPopup::CreateFrom(std::string_view templates) {
    const std::vector<Asset<Template>> found = Assets::LoadAll<Template>(templates);
    const auto priority = [](const Asset<Template>& each) {
        const Ref<AdsOfferPopup> popup = each->root->GetComponent<AdsOfferPopup>();
        // A template whose root has no popup sorts last, but is still chosen if there is no better
        // one.
        return popup ? popup->_priority : INT_MAX;
    };
    // The first of those with the lowest priority.
    const auto first = std::ranges::min_element(found, {}, priority);
    // The search comes back with the end only for an empty list.
    if (first == found.end()) {
        Log::Error("There is no template of the popup {}", templates);
        return {};
    }
    // `OpenPopup` ignores this result and reads the instance that `OnCreate` registers.
    return Instantiate((*first)->root)->GetComponent<AdsOfferPopup>();
}

void AdsOfferPopup::OnCreate() {
    Shared& shared = Statics();
    // A second object of the same class removes itself and leaves the registered one and its state
    // alone.
    if (shared.instance && shared.instance.Get() != this) return Object().Destroy();
    shared.instance = this;
    shared.isShowing = false;
    const Ref<RavloUser> user = RavloSupport::GetUser();
    // Without a user the offer is worded with a reward of 0.
    const int reward = user ? user->GetConfig<int>("rateRewardedInterstitial") : 0;
    if (_rewardText) _rewardText->text = fmt::format(fmt::runtime(Content()), reward);
    Object().MakePersistent();
    if (_closeButton) _closeButton->onClick += Callback<>(this, &AdsOfferPopup::Close);
    if (_getButton) _getButton->onClick += Callback<>(this, &AdsOfferPopup::GetButtonClicked);
}

Ref<Engine::Raycaster> AdsOfferPopup::Raycaster() {
    // Looked up on first need and then kept; while none is found, the next call looks again.
    if (!_raycaster) _raycaster = Object().GetComponent<Engine::Raycaster>();
    return _raycaster;
}

void AdsOfferPopup::Show() {
    Shared& shared = Statics();
    shared.isShowing = _isOpen = true;
    // Touches are switched on and off together with the popup, since the raycaster decides whether
    // its canvas takes them.
    if (const Ref<Engine::Raycaster> raycaster = Raycaster()) raycaster->SetEnabled(true);
    Object().SetActive(true);
    if (_animator) _animator->SetTrigger("Open");
    shared.OnOpen();
}

void AdsOfferPopup::Close() {
    Shared& shared = Statics();
    shared.isShowing = _isOpen = false;
    if (const Ref<Engine::Raycaster> raycaster = Raycaster()) raycaster->SetEnabled(false);
    if (_animator) _animator->SetTrigger("Close");
    Object().SetActive(false);
    shared.OnClose();
}

void AdsOfferPopup::GetButtonClicked() {
    // Closing first means that listeners of `OnGetReward` find `isShowing` false and `OnClose`
    // already raised.
    Close();
    Statics().OnGetReward();
}

} // namespace Ravlo
