/*
 * Prepares the Fyber offerwall for the logged-in account and relays the wall's events to whoever
 * asked for the show. Init waits for a login, subscribes the three handlers, starts the wall and
 * only then sets IsPrepared, without which FyberOfferWall::ShowAsync refuses. That method sets the
 * three callbacks before it calls Show, and the handlers here raise them.
 */
#include "RavloSDK/Fyber/RavloFyberInit.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Services/IOfferwall.h"

namespace Ravlo {

namespace {

constexpr double LoginPollInterval = 0.91;

Services::IOfferwall& Wall() {
    // The offerwall service must have a fyber entry, since the pointer is followed unchecked.
    return *Service<Services::Offerwalls>().fyber;
}

} // namespace

Ref<RavloFyberInit> RavloFyberInit::Instance() {
    return Static<Ref<RavloFyberInit>>();
}

void RavloFyberInit::LoadHook() {
    SceneObject::Create("RavloFyber").AddComponent<RavloFyberInit>();
}

void RavloFyberInit::OnCreate() {
    if (Instance()) return Object().Destroy();
    Static<Ref<RavloFyberInit>>() = this;
    Object().MakePersistent();
}

Task<> RavloFyberInit::Init() {
    // Cleared first, so that a repeated Init blocks new shows until the wall has been started for
    // the current account.
    IsPrepared = false;
    while (!RavloSupport::IsLoggeds()) co_await RealSeconds(LoginPollInterval);
    const Ref<RavloUser> user = RavloSupport::GetUser();
    // An account without a Fyber record leaves IsPrepared false, and the wall is not started.
    if (!user || !user->fyber) co_return;

    // A second run, after another login, must not report each show twice.
    Services::OfferwallEvents& events = Wall().events;
    const Callback<> shown{this, &RavloFyberInit::HandleShown};
    const Callback<> closed{this, &RavloFyberInit::HandleClosed};
    const Callback<std::string> failed{this, &RavloFyberInit::HandleFailedToShow};
    events.shown -= shown;
    events.shown += shown;
    events.closed -= closed;
    events.closed += closed;
    events.failedToShow -= failed;
    events.failedToShow += failed;
    // The handlers are in place before the wall starts, so no event of it can come too early for
    // them.
    Wall().Start(user->fyber->appId, user->adsId);
    IsPrepared = true;
}

void RavloFyberInit::Show() {
    Log::Info("Show OfferWall");
    const Ref<RavloUser> user = RavloSupport::GetUser();
    // The back-end pays the account of this game, which is not the application's id.
    const std::map<std::string, std::string> customParameters{{"pub0", user ? user->gamePackageId : ""}};
    Wall().Show({}, customParameters, false);
}

void RavloFyberInit::HandleShown() {
    Log::Info("OfferWall Shown");
    OnOfwShownEvent();
}

void RavloFyberInit::HandleClosed() {
    Log::Info("OfferWall Closed");
    OnOfwClosedEvent();
}

void RavloFyberInit::HandleFailedToShow(std::string /*error*/) {
    Log::Error("OfferWall Failed to Show");
    OnOfwFailedToShowEvent();
}

} // namespace Ravlo
