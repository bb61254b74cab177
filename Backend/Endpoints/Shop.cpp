#include "Backend/Endpoints/Shop.h"

#include "Backend/Protocol/Envelope.h"
#include "Backend/Protocol/Signature.h"
#include "Backend/Settings.h"
#include "Backend/Storage/Database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Backend {

namespace {

/// The order in the purchase token, if the store signed it for this product, the account's application and the device
/// that logs the account in. Bound to its buyer, a token that has been seen by someone else is worth nothing to them.
std::optional<std::string> SignedOrderId(const Call& call, const std::string& productId) {
    const std::string packageName = call.body.Text("packageName");
    // The SDK sends null for a receipt that it cannot read.
    const std::string token = call.body.Has("purchaseToken") ? call.body.Text("purchaseToken") : "";
    const std::size_t dot = token.rfind('.');
    if (dot == std::string::npos || packageName != call.account.gamePackageId) return std::nullopt;

    std::string orderId = token.substr(0, dot);
    const std::string text =
        fmt::format("purchase\n{}\n{}\n{}\n{}", packageName, productId, orderId, call.account.deviceId);
    if (!SameSignature(token.substr(dot + 1), Sign(call.settings.sharedKey, text))) return std::nullopt;
    return orderId;
}

void Credit(Progress& progress, const ShopItem& item) {
    Add(progress.coin, item.coin);
    Add(progress.money, item.gem);
    if (item.noAds) progress.buyNoAds = true;
}

Response PurchaseFailed(std::string_view code, std::string_view message) {
    return Refused(code, message, {{"status", "FAILED"}});
}

} // namespace

Response ListShop(Call& call) {
    Json items = Json::array();
    for (const ShopItem& item : call.settings.shop)
        items.push_back({{"_id", item.packageId},
                         {"id", item.packageId},
                         {"packageId", item.packageId},
                         {"gamePackageId", call.account.gamePackageId},
                         {"name", item.name},
                         {"platform", call.account.platform == 0 ? "android" : "ios"},
                         {"price", {{"amount", item.price}, {"currency", item.currency}}},
                         {"reward", {{"coin", item.coin}, {"gem", item.gem}}},
                         {"sortOrder", items.size()},
                         {"isActive", true},
                         {"createdAt", DateText(call.account.createdAt)},
                         {"updatedAt", DateText(call.account.createdAt)}});
    return Found({{"items", items}});
}

Response VerifyPurchase(Call& call) {
    const std::string productId = call.body.Name("productId");
    const std::optional<std::string> orderId = SignedOrderId(call, productId);
    if (!orderId) return PurchaseFailed("INVALID_RECEIPT", "The store did not sign this purchase.");
    const auto item = std::ranges::find(call.settings.shop, productId, &ShopItem::packageId);
    if (item == call.settings.shop.end()) return PurchaseFailed("UNKNOWN_PRODUCT", "The shop has no such product.");

    // The SDK checks again after "PENDING", having confirmed the purchase with the store, so that is the first answer.
    // The goods are credited before it: the store will not deliver a confirmed purchase again if the game then quits.
    std::optional<Order> order = call.database.FindOrder(*orderId);
    if (!order) {
        Credit(call.account.progress, *item);
        call.database.Save(call.account);
        call.database.Save(Order{.id = *orderId, .accountId = call.account.id, .productId = productId});
        return Updated({{"status", "PENDING"}});
    }

    if (order->accountId != call.account.id)
        return PurchaseFailed("RECEIPT_USED", "This purchase has been credited to another account.");
    // A store delivers a purchase again until the client confirms it, which it does once it is told of either answer;
    // so a receipt that has been credited is complete each time it comes back, and never pays again.
    if (!order->completed) {
        order->completed = true;
        call.database.Save(*order);
    }
    return Updated({{"status", "COMPLETED"}});
}

} // namespace Backend
