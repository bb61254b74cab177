#include "Backend/Endpoints/Rewards.h"

#include "Backend/Protocol/Envelope.h"
#include "Backend/Settings.h"
#include "Backend/Storage/Database.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Backend {

namespace {

using namespace std::chrono_literals;

std::string CooldownKey(const std::string& type, const Account& account) {
    return type + "_" + account.gamePackageId;
}

/// A key that the settings do not know names no cooldown.
std::string AnnouncedCooldown(const Call& call) {
    if (!call.body.Has("typeAdsCountdown")) return "";
    const std::string key = call.body.Text("typeAdsCountdown");
    for (const auto& [type, length] : call.settings.cooldowns)
        if (key == CooldownKey(type, call.account)) return type;
    return "";
}

/// At the normal position the game hands out the reward itself.
int MoneyFor(AdPosition position, const Call& call) {
    switch (position) {
    case AdPosition::Normal: break;
    case AdPosition::Shop: return call.settings.shopReward;
    case AdPosition::Interstitial: return call.settings.interstitialReward;
    case AdPosition::FirstInterstitial:
        return call.account.progress.firstRewardAd ? 0 : call.settings.interstitialReward;
    }
    return 0;
}

std::optional<View> PayOldestView(Call& call) {
    Account& account = call.account;
    std::optional<View> view = call.database.OldestUnpaidView(account.id);
    if (!view) return std::nullopt;

    const auto& [position, cooldown] = view->placement;
    view->amount = MoneyFor(position, call);
    view->state = View::State::Paid;
    Add(account.progress.money, view->amount);
    if (position == AdPosition::FirstInterstitial) account.progress.firstRewardAd = true;
    if (!cooldown.empty()) call.database.StartCooldown(account.id, cooldown, call.now);
    call.database.Save(*view);
    call.database.Save(account);
    return view;
}

Response UnknownUser() {
    return Refused("UNKNOWN_USER", "No account has this advertising id.");
}

} // namespace

Response AnnounceView(Call& call) {
    const int position = call.body.Int("typeAds", 0, static_cast<int>(AdPosition::FirstInterstitial));
    call.account.nextView = {static_cast<AdPosition>(position), AnnouncedCooldown(call)};
    call.database.Save(call.account);

    // A game that quit just after an ad never collected its reward. It is paid now, lest it be taken for this ad's.
    while (PayOldestView(call)) {
    }
    // Nor may the last ad's view answer for this one.
    call.account.collectedView.clear();
    call.database.Save(call.account);
    return Updated();
}

Response ReportView(Call& call) {
    const std::string viewId = call.body.Name("viewId");
    const std::string userId = call.body.Name("userId");
    std::optional<Account> account = call.database.FindAccountByAdsId(userId, call.body.Name("customData"));
    if (!account) return UnknownUser();
    if (call.database.FindView(viewId)) return Refused("ALREADY_REPORTED", "This view has been reported before.");

    call.database.Save(View{.id = viewId, .accountId = account->id, .placement = std::exchange(account->nextView, {})});
    call.database.Save(*account);
    return Updated();
}

Response CollectReward(Call& call) {
    std::optional<View> view = PayOldestView(call);
    if (view) {
        call.account.collectedView = view->id;
        call.database.Save(call.account);
    } else if (!call.account.collectedView.empty()) {
        // The answer that paid it may have been lost, and the SDK asks until it hears of a reward for its ad.
        view = call.database.FindView(call.account.collectedView);
    }
    if (!view) return Refused("NO_REWARD", "No view has been reported.");
    return Found({{"id", view->id},
                  {"amount", view->amount},
                  {"isReceived", view->state == View::State::Received},
                  {"isSuccess", true},
                  {"user", view->accountId},
                  {"adsCountdown", Countdowns(call)}});
}

Response AcknowledgeReward(Call& call) {
    std::optional<View> view = call.database.FindView(call.body.Name("rewardId"));
    if (!view || view->accountId != call.account.id || view->state != View::State::Paid)
        return Refused("NO_REWARD", "No such reward is waiting to be received.");

    view->state = View::State::Received;
    call.database.Save(*view);
    return Updated({{"coin", view->amount}, {"money", call.account.progress.money}});
}

Response CreditOffer(Call& call) {
    const std::string network = call.body.Name("network");
    const std::string offerId = call.body.Name("offerId");
    const int amount = call.body.Count("amount");
    const std::string gamePackageId = call.body.Has("gamePackageId") ? call.body.Name("gamePackageId") : "";
    const std::string reportId = call.body.Has("reportId") ? call.body.Name("reportId") : "";
    std::optional<Account> account = call.database.FindAccountByAdsId(call.body.Name("userId"), gamePackageId);
    if (!account) return UnknownUser();
    if (!call.database.AddOffer(account->id, network, offerId, reportId)) {
        // A report sent again because its answer was lost must hear the answer now.
        if (!reportId.empty() && call.database.OfferReport(account->id, network, offerId) == reportId) return Updated();
        return Refused("ALREADY_REPORTED", "This offer has been credited before.");
    }

    Add(account->progress.money, amount);
    call.database.Save(*account);
    return Updated();
}

Json Countdowns(const Call& call) {
    Json countdowns = Json::object();
    for (const auto& [type, length] : call.settings.cooldowns) {
        const std::optional<Time> start = call.database.CooldownStart(call.account.id, type);
        // A start in the future means that the clock was set back, which must not lock a button until then.
        const bool started = start && *start <= call.now;
        const std::chrono::seconds left = started ? length - floor<std::chrono::seconds>(call.now - *start) : 0s;
        countdowns[CooldownKey(type, call.account)] = std::max(left, 0s).count();
    }
    return countdowns;
}

} // namespace Backend
