#include "Backend/Endpoints/Accounts.h"

#include "Backend/Endpoints/Rewards.h"
#include "Backend/Protocol/Envelope.h"
#include "Backend/Protocol/Signature.h"
#include "Backend/Protocol/Tokens.h"
#include "Backend/Settings.h"
#include "Backend/Storage/Database.h"

#include <nlohmann/json.hpp>

namespace Backend {

namespace {

/// Derived and not drawn at random, so that a simulated run gives the same answers each time.
std::string AccountId(const std::string& gamePackageId, const std::string& deviceId) {
    constexpr std::size_t Length = 24;
    return Sign(gamePackageId, deviceId).substr(0, Length);
}

Account FindOrCreateAccount(const Call& call) {
    const std::string gamePackageId = call.body.Name("gamePackageId");
    const std::string deviceId = call.body.Name("deviceId");
    const std::string id = AccountId(gamePackageId, deviceId);
    // The id stands in for the advertising id of a device that has none, whose player can thus still be rewarded.
    return call.database.FindAccount(id).value_or(Account{.id = id,
                                                          .gamePackageId = gamePackageId,
                                                          .deviceId = deviceId,
                                                          .adsId = id,
                                                          .progress = call.settings.newAccount,
                                                          .createdAt = call.now});
}

/// An advertising id stays with the first account that logged in with it, lest a later one receive its partners'
/// reports. A later one goes by its own id, as a device without an advertising id does.
void TakeAdsId(Call& call, const std::string& adsId) {
    Account& account = call.account;
    const std::optional<Account> holder = call.database.FindAccountByAdsId(adsId, "");
    if (!holder || holder->id == account.id)
        account.adsId = adsId;
    else if (account.adsId == adsId) // A file kept before this rule may give it to several accounts.
        account.adsId = account.id;
}

Json UserObject(const Call& call) {
    const Account& account = call.account;
    Json user = {{"id", account.id},
                 {"gamePackageId", account.gamePackageId},
                 {"deviceId", account.deviceId},
                 {"adsId", account.adsId},
                 {"platform", account.platform},
                 {"locked", false},
                 {"coin", account.progress.coin},
                 {"money", account.progress.money},
                 {"exp", account.progress.exp},
                 {"levelMapCurrent", account.progress.levelMapCurrent},
                 {"highRecord", account.progress.highRecord},
                 {"gameData", account.progress.gameData},
                 {"buyNoAds", account.progress.buyNoAds},
                 {"firstRewardAd", account.progress.firstRewardAd},
                 // So the client knows that a spend whose answer it lost may be sent again with its "spendId".
                 {"keepsSpends", true},
                 {"win", account.win},
                 {"lose", account.lose},
                 {"firstIAP", call.database.ProductsBought(account.id)},
                 {"adsCountdown", Countdowns(call)},
                 {"createdAt", DateText(account.createdAt)},
                 {"lastLogin", DateText(account.lastLogin)}};
    user.update(Json::parse(call.settings.publicMembers));
    return user;
}

} // namespace

Response Login(Call& call) {
    Account& account = call.account = FindOrCreateAccount(call);
    if (call.body.Has("adsId") && !call.body.Text("adsId").empty()) TakeAdsId(call, call.body.Name("adsId"));
    account.platform = call.body.Int("platform", 0, 1);
    account.lastLogin = call.now;
    call.database.Save(account);

    const Time expiry = call.now + call.settings.tokenLifetime;
    Json user = UserObject(call);
    user["accessToken"] = call.tokens.Issue(account.id, expiry);
    user["timeExpired"] = DateText(expiry);
    return LoggedIn(user);
}

Response GetUser(Call& call) {
    return Found(UserObject(call));
}

Response SaveUser(Call& call) {
    Progress& progress = call.account.progress;
    progress.coin = call.body.Int("coin");
    progress.exp = call.body.Int("exp");
    progress.levelMapCurrent = call.body.Int("levelMapCurrent");
    progress.highRecord = call.body.Int("highRecord");
    progress.gameData = call.body.Base64("gameData");
    if (progress.gameData.size() > MaxGameDataSize) return Failed(413, "The game data is too large.");
    call.database.Save(call.account);
    return Updated();
}

Response GetMoney(Call& call) {
    return Found(call.account.progress.money);
}

Response ChangeMoney(Call& call) {
    int& money = call.account.progress.money;
    const int change = call.body.Int("money");
    const std::string spendId = call.body.Has("spendId") ? call.body.Name("spendId") : "";
    // A spend sent again because its answer was lost must hear now that it was made, and spend nothing. The balance is
    // as it is now, which a payment since may have raised.
    if (!spendId.empty() && call.database.SpendBalance(call.account.id, spendId)) return Updated({{"money", money}});
    // Diamonds are added only for what the back-end checks itself: rewarded views, offers, purchases, a new account.
    if (change > 0) return Refused("SPENDING_ONLY", "A player's money change may only spend.");
    if (change < -money) return Refused("NOT_ENOUGH_MONEY", "There is not enough money.");

    Add(money, change);
    call.database.Save(call.account);
    if (!spendId.empty()) call.database.AddSpend(call.account.id, spendId, money);
    return Updated({{"money", money}});
}

Response CountResult(Call& call) {
    Account& account = call.account;
    Add(call.body.Flag("result") ? account.win : account.lose, 1);
    call.database.Save(account);
    return Updated({{"win", account.win}, {"lose", account.lose}});
}

} // namespace Backend
