/*
 * Starts the offerwall with the account's key, and turns its events into callbacks that end one
 * awaited show. InstallTapJoy binds the wall's events to the Handle methods, which raise the
 * matching callback held in TapjoyState. TapjoyShowOfferWallAsync fills three of those callbacks
 * with code that completes its result, and then requests the wall; the ready event shows it, and
 * the close event ends the wait. Installing has to come first, or the awaited show is refused. The
 * callbacks, the placement and the pending show are shared state, so one awaited show runs at a
 * time.
 */
#include "RavloSDK/Tapjoy/RavloSupportTapjoy.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloConstants.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "Services/IOfferwall.h"

namespace Ravlo {

namespace {

// In seconds. Init looks for the login at this pace, so it can notice one about 0.91 s late.
constexpr double LoginPollInterval = 0.91;
/// The segments that the wall is told in turn: VIP, payer, non-payer, none.
constexpr int UserSegments[] = {2, 1, 0, -1};

// The static accessors hand out references into this state, so assigning through one replaces the
// handler for everyone.
struct TapjoyState {
    Ref<RavloSupportTapjoy> instance;
    Callback<> onConnectSuccess;
    Callback<std::string> onConnectWarning;
    Callback<std::string> onConnectFailed;
    Callback<> onRequestSuccess;
    Callback<> onRequestFailure;
    Callback<> onContentReady;
    Callback<> onContentShow;
    Callback<> onContentDismiss;

    // The placement of the latest request, kept so that the ready event shows the same one that
    // was asked for.
    std::string offerwallPlacement;
    // Both handlers are stored as they were subscribed, because the signal needs the same handler
    // again to remove it.
    Callback<> readyHandler;
    Callback<> dismissHandler;
    /// The show that is awaited, if one is.
    std::optional<CompletionSource<bool>> show;
};

TapjoyState& State() {
    return Static<TapjoyState>();
}

// Dereferences tapJoy without a check, so the service has to be there before anything here touches
// the wall.
Services::IOfferwall& Wall() {
    return *Service<Services::Offerwalls>().tapJoy;
}

/// So that installing again leaves one registration of each.
template <class... Args>
void Rebind(Signal<Args...>& signal, const Callback<Args...>& handler) {
    signal -= handler;
    signal += handler;
}

} // namespace

Ref<RavloSupportTapjoy> RavloSupportTapjoy::Instance() {
    return State().instance;
}

void RavloSupportTapjoy::LoadHook() {
    Instantiate("RavloTapjoy")->MakePersistent();
}

void RavloSupportTapjoy::OnCreate() {
    // The component created last is the one that Instance() returns.
    State().instance = this;
}

Callback<>& RavloSupportTapjoy::TapJopyOnConnectSuccess() {
    return State().onConnectSuccess;
}
Callback<std::string>& RavloSupportTapjoy::TapJopyOnConnectWarning() {
    return State().onConnectWarning;
}
Callback<std::string>& RavloSupportTapjoy::TapJopyOnConnectFailed() {
    return State().onConnectFailed;
}
Callback<>& RavloSupportTapjoy::TapJopyOnRequestSuccess() {
    return State().onRequestSuccess;
}
Callback<>& RavloSupportTapjoy::TapJopyOnRequestFailure() {
    return State().onRequestFailure;
}
Callback<>& RavloSupportTapjoy::TapJopyOnContentReady() {
    return State().onContentReady;
}
Callback<>& RavloSupportTapjoy::TapJopyOnContentShow() {
    return State().onContentShow;
}
Callback<>& RavloSupportTapjoy::TapJopyOnContentDismiss() {
    return State().onContentDismiss;
}

void RavloSupportTapjoy::InstallTapJoy() {
    const Ref<RavloUser> user = RavloSupport::GetUser();
    // Both checks come before Start, so an account that cannot be used leaves the wall and its
    // events untouched.
    if (!user) throw std::runtime_error("Tapjoy needs an account, and there is none");
    if (!user->tapJoy) throw std::runtime_error("The account has no tapJoy record");

    Services::IOfferwall& wall = Wall();
    wall.Start(user->tapJoy->key, user->adsId);
    for (const int segment : UserSegments) wall.SetUserSegment(segment);

    Services::OfferwallEvents& events = wall.events;
    Rebind(events.connected, {this, &RavloSupportTapjoy::HandleConnectSuccess});
    Rebind(events.connectWarning, {this, &RavloSupportTapjoy::HandleConnectWarning});
    Rebind(events.connectFailed, {this, &RavloSupportTapjoy::HandleConnectFailed});
    Rebind(events.requestSucceeded, {this, &RavloSupportTapjoy::HandleRequestSuccess});
    Rebind(events.requestFailed, {this, &RavloSupportTapjoy::HandleRequestFailure});
    Rebind(events.contentReady, {this, &RavloSupportTapjoy::HandleContentReady});
    Rebind(events.shown, {this, &RavloSupportTapjoy::HandleContentShow});
    Rebind(events.closed, {this, &RavloSupportTapjoy::HandleContentDismiss});
    // Set last, since an awaited show ends only through the events bound above.
    IsPrepared = true;
}

Task<> RavloSupportTapjoy::Init() {
    // Cleared before the wait, so that shows are refused until the login has led to a new
    // installation. An account without Tapjoy ends here unprepared, with no exception.
    IsPrepared = false;
    while (!RavloSupport::IsLoggeds()) co_await RealSeconds(LoginPollInterval);
    if (RavloSupport::IsHasTapJoy()) InstallTapJoy();
}

// The result is false if the wall is not connected, the request fails or there are no offers, and
// true if the wall closes after a request that succeeded. The first of these to arrive settles it.
Task<bool> RavloSupportTapjoy::TapjoyShowOfferWallAsync() {
    if (!IsPrepared) {
        Log::Warning("Tapjoy is not prepared, require login again");
        co_return false;
    }
    // The callbacks are shared, and a new show would take them from the one before, which would then never end.
    TapjoyState& state = State();
    // A finished show stays in the state, so it is IsDone, and not the mere presence of a show,
    // that lets the next one start.
    if (state.show && !state.show->IsDone()) {
        Log::Warning("The Tapjoy offerwall is being shown already");
        co_return false;
    }
    // The copies in the state and in the callbacks all complete the one result that is awaited
    // below.
    const CompletionSource<bool> source;
    state.show = source;

    // Shared by two callbacks: the request's success sets it, and the dismissal reads it as the
    // result. It is on the heap because both outlive this statement's scope in the shared state.
    const auto requestSucceeded = std::make_shared<bool>(false);
    // The click is sent without waiting for its answer, so a failure at the back-end does not
    // change the outcome of the show.
    TapJopyOnRequestSuccess() = [requestSucceeded] {
        RavloHttpSupport::SendRequest(RavloConstants::Http::tapjoyClick, "PUT", "", DefaultTimeout).Forget();
        *requestSucceeded = true;
    };
    TapJopyOnRequestFailure() = [source] { source.TrySetResult(false); };
    // A wall closed without a request that found it was never shown.
    TapJopyOnContentDismiss() = [source, requestSucceeded] { source.TrySetResult(*requestSucceeded); };

    // The callbacks must be in place by now: without a connection this raises the failure before
    // it returns, and the await below then finds the result already set.
    TapjoyShowOfferWall();
    co_return co_await source.GetTask();
}

void RavloSupportTapjoy::TapjoyShowOfferWall() {
    if (Wall().IsConnected()) return RequestOfferwall();
    Log::Warning("Tapjoy SDK must be connected before you can request content.");
    // Ends an awaited show as false; no event will come from the wall, as nothing was requested.
    TapJopyOnRequestFailure()();
}

void RavloSupportTapjoy::RequestOfferwall() {
    Log::Info("Requesting offerwall...");
    TapjoyState& state = State();
    Services::OfferwallEvents& events = Wall().events;
    // A request that found nothing leaves its handlers behind.
    events.contentReady -= state.readyHandler;
    // Both removals have to precede the assignments below, which overwrite the handlers they look
    // for.
    events.closed -= state.dismissHandler;

    state.offerwallPlacement = OfferwallPlacement;
    state.readyHandler = {this, &RavloSupportTapjoy::OnOfferwallReady};
    events.contentReady += state.readyHandler;
    state.dismissHandler = {this, &RavloSupportTapjoy::OnOfferwallDismissed};
    events.closed += state.dismissHandler;
    // Requested only after subscribing, so that an answer raised during the call is not missed.
    Wall().Request(state.offerwallPlacement);
}

void RavloSupportTapjoy::OnOfferwallReady() {
    Log::Info("Offerwall content is ready.");
    TapjoyState& state = State();
    Wall().Show(state.offerwallPlacement, {}, false);
    // Each request shows the wall once; content that becomes ready later needs a new request.
    Wall().events.contentReady -= state.readyHandler;
}

void RavloSupportTapjoy::OnOfferwallDismissed() {
    Log::Info("Offerwall has been dismissed.");
    Wall().events.closed -= State().dismissHandler;
}

void RavloSupportTapjoy::HandleRequestSuccess(bool hasContent) {
    Log::Info("{}{}", hasContent ? "Content available for " : "No content available for ", State().offerwallPlacement);
    Log::Info("TapJopyOnRequestSuccess");
    // Raised even when there is no content, so the click is sent then too. The check below still
    // ends that show as false, because it does not read the flag set here.
    TapJopyOnRequestSuccess()();
    // A wall without offers is never shown, so nothing else would end the show: it ends as not shown.
    if (TapjoyState& state = State(); !hasContent && state.show) state.show->TrySetResult(false);
}

void RavloSupportTapjoy::HandleRequestFailure(std::string /*error*/) {
    TapJopyOnRequestFailure()();
}

void RavloSupportTapjoy::HandleContentReady() {
    TapJopyOnContentReady()();
}

void RavloSupportTapjoy::HandleContentShow() {
    TapJopyOnContentShow()();
}

void RavloSupportTapjoy::HandleContentDismiss() {
    Log::Info("TapJopyOnContentDismiss");
    TapJopyOnContentDismiss()();
}

void RavloSupportTapjoy::HandleConnectSuccess() {
    TapJopyOnConnectSuccess()();
}

void RavloSupportTapjoy::HandleConnectWarning(std::string message) {
    TapJopyOnConnectWarning()(std::move(message));
}

void RavloSupportTapjoy::HandleConnectFailed(std::string message) {
    // Logged before the move below, after which the message can no longer be relied on.
    Log::Error("{}", message);
    TapJopyOnConnectFailed()(std::move(message));
}

// Plays a successful show without the wall. For a pending one, the first callback sets the flag
// and the second completes it as true; in the opposite order it would end as false.
Routine RavloSupportTapjoy::DelayShowTapJoy() {
    co_await NextFrame();
    TapJopyOnRequestSuccess()();
    co_await NextFrame();
    TapJopyOnContentDismiss()();
}

} // namespace Ravlo
