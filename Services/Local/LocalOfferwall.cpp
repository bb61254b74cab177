#include "Services/Local/LocalOfferwall.h"

#include "Engine/Core/JsonNode.h"
#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Crypto/Guid.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Wait.h"
#include "Services/Local/LocalOffer.h"
#include "Services/Local/LocalSheet.h"
#include "Services/Local/PartnerSignature.h"

#include <fmt/format.h>

namespace Services {

using namespace Engine;

namespace {

constexpr std::string_view OfferPath = "/api/v1/partner/offer";
/// The wall and its offers come from the network's servers, which cannot be reached offline.
constexpr std::string_view Offline = "No connection: the device is offline";
constexpr double OfferTimeout = 20;

/// Whether the back-end may have credited the offer without the wall hearing of it. An error status says that it did
/// nothing.
bool AnswerLost(const HttpResponse& response) {
    if (response.result == HttpResult::ProtocolError) return false;
    if (response.result != HttpResult::Success) return true;
    try {
        JsonNode::Parse(response.body, "The back-end's answer");
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

/// What the player reads once the back-end has answered. After a lost answer, a report sent again is refused as made
/// before when the lost one was credited.
std::string Verdict(const HttpResponse& response, int amount, bool afterLostAnswer) {
    if (response.result != HttpResult::Success) return "The offer cannot be reached now. Please try again later.";
    try {
        const JsonNode answer = JsonNode::Parse(response.body, "The back-end's answer");
        const bool credited = answer["isSuccess"].Bool();
        const bool reportedBefore = !credited && answer["success"]["code"].String() == "ALREADY_REPORTED";
        if (credited || (reportedBefore && afterLostAnswer))
            return fmt::format("Done! {} diamonds are on their way.", amount);
        if (reportedBefore) return "You have taken this offer already.";
    } catch (const std::exception& error) {
        Log::Warning("The back-end's answer to an offer cannot be read: {}", error.what());
    }
    return "The offer cannot be taken now. Please try again later.";
}

} // namespace

void LocalOfferwall::Start(const std::string& appKey, const std::string& newUserId) {
    Connect(appKey, newUserId).Forget();
}

Task<> LocalOfferwall::Connect(std::string appKey, std::string newUserId) {
    co_await NextFrame();
    if (appKey.empty() || newUserId.empty() || !Http::IsOnline()) {
        events.connectFailed(Http::IsOnline() ? "An app key and a user id are needed" : std::string(Offline));
        co_return;
    }
    userId = std::move(newUserId);
    connected = true;
    events.connected();
}

void LocalOfferwall::Request(const std::string& /*placement*/) {
    Answer(hasContent).Forget();
}

Task<> LocalOfferwall::Answer(bool found) {
    co_await NextFrame();
    if (!connected || !Http::IsOnline()) {
        events.requestFailed(connected ? std::string(Offline) : "The offerwall is not connected");
        co_return;
    }
    events.requestSucceeded(found);
    if (!found) co_return;
    co_await NextFrame();
    events.contentReady();
}

void LocalOfferwall::Show(const std::string& /*placement*/, const std::map<std::string, std::string>& customParameters,
                          bool /*closeOnRedirect*/) {
    const auto pub0 = customParameters.find("pub0");
    const std::string package = pub0 == customParameters.end() ? "" : pub0->second;
    if (!connected)
        FailToShow("The offerwall is not connected").Forget();
    else if (!Http::IsOnline())
        FailToShow(std::string(Offline)).Forget();
    else if (sheet)
        FailToShow("The offerwall is shown already").Forget();
    else
        Open(package).Forget();
}

Task<> LocalOfferwall::FailToShow(std::string error) {
    co_await NextFrame();
    events.failedToShow(std::move(error));
}

Task<> LocalOfferwall::Open(std::string package) {
    gamePackageId = std::move(package);
    sheet = LocalSheet::Open(wallTemplate);
    sheet->onButton = {this, &LocalOfferwall::OnButton};
    if (const Ref<LocalOffer> offer = sheet->Object().GetComponent<LocalOffer>())
        sheet->SetText("Amount", fmt::format("+{}", offer->amount));
    co_await NextFrame();
    events.shown();
    co_await sheet->Choice();
    events.closed();
}

void LocalOfferwall::OnButton(const std::string& name) {
    if (name == "Offer")
        TakeOffer(sheet, gamePackageId).Forget();
    else
        sheet->Close(name);
}

Task<> LocalOfferwall::TakeOffer(Ref<LocalSheet> wall, std::string package) {
    const Ref<LocalOffer> offer = wall->Object().GetComponent<LocalOffer>();
    wall->SetText("Status", "Checking...");
    JsonObject report;
    report.Add("network", network).Add("offerId", offer->offerId).Add("userId", userId).Add("amount", offer->amount);
    // A report that the network sends again, having heard no answer, is known by it and answered as the first was.
    report.Add("reportId", NewGuid());
    // Without it, the back-end pays the player who logged in last.
    if (!package.empty()) report.Add("gamePackageId", package);
    const std::string body = report.Text();
    const std::string signature = PartnerSignature(partner.sharedKey, std::string(OfferPath) + "\n" + body);
    const std::string offerId = offer->offerId;

    const HttpResponse response = co_await Http::Send(
        {.method = "POST",
         .url = partner.backend + std::string(OfferPath),
         .headers = {{"Content-Type", "application/json"}, {"Authorization", "Signature " + signature}},
         .body = body,
         .timeout = OfferTimeout});
    const bool afterLostAnswer = offersUnanswered.contains(offerId);
    if (AnswerLost(response))
        offersUnanswered.insert(offerId);
    else
        offersUnanswered.erase(offerId);
    if (wall) wall->SetText("Status", Verdict(response, offer ? offer->amount : 0, afterLostAnswer));
}

} // namespace Services
