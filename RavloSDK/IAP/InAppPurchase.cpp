#include "RavloSDK/IAP/InAppPurchase.h"

#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/IAP/RavloIAPManager.h"
#include "RavloSDK/Modules/AnswerMembers.h"
#include "RavloSDK/Modules/RavloConstants.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"

namespace Ravlo {

namespace {

constexpr std::string_view Completed = "COMPLETED";
constexpr std::string_view Pending = "PENDING";
constexpr std::string_view Failed = "FAILED";
constexpr int VerifyTimeout = 60;

} // namespace

void InAppPurchase::Initialize(const std::vector<IAPInitializeBuilder>& initializeBuilders) {
    // A purchase that is awaited keeps its source, lest its awaiter wait for ever.
    if (!isPurchasePending) tcs.emplace();
    const Ref<RavloIAPManager> manager = RavloIAPManager::Instance();
    manager->OnResult = {this, &InAppPurchase::OnPurchaseSuccess};
    std::vector<InitializeBuilder> builders;
    for (const IAPInitializeBuilder& builder : initializeBuilders)
        builders.push_back({builder.id, builder.productType});
    manager->Initialize(builders);
}

Task<RavloIAPResult> InAppPurchase::Purchase(std::string id) {
    // A second purchase must not take the first one's awaiter away, which would then wait for ever.
    if (isPurchasePending) {
        Log::Warning("A purchase of {} was refused: another one is pending", id);
        co_return RavloIAPResult{.product = {.definition = {.id = std::move(id)}},
                                 .purchaseFailureDescription = PurchaseFailureReason::ExistingPurchasePending};
    }
    const Ref<RavloIAPManager> manager = RavloIAPManager::Instance();
    if (!manager) {
        co_return RavloIAPResult{.product = {.definition = {.id = std::move(id)}},
                                 .purchaseFailureDescription = PurchaseFailureReason::PurchasingUnavailable};
    }
    // Without a registration first, the outcome would reach nobody.
    manager->OnResult = {this, &InAppPurchase::OnPurchaseSuccess};
    const CompletionSource<RavloIAPResult> source;
    tcs = source;
    isPurchasePending = true;
    manager->InitiatePurchase(id);
    co_return co_await source.GetTask();
}

void InAppPurchase::OnPurchaseSuccess(bool isSuccess, const Services::StoreProduct& product,
                                      PurchaseFailureReason purchaseFailureReason) {
    RavloIAPResult result{isSuccess, product, purchaseFailureReason};
    if (!isSuccess)
        Report(result);
    else
        Verify(std::move(result)).Forget();
}

Task<> InAppPurchase::Verify(RavloIAPResult result) {
    const std::string& productId = result.product.definition.id;
    const std::optional<std::string> token = RavloIAPManager::GetPurchaseToken(result.product.receipt);
    const Ref<RavloUser> user = RavloSupport::GetUser();
    const std::string packageName = user ? user->gamePackageId : std::string();

    std::string status = co_await VerifyServer(productId, token, packageName);
    for (int check = 0; status == Pending && check < MaxPendingChecks; ++check) {
        Log::Info("OnPurchase PENDING");
        RavloIAPManager::Instance()->ConfirmPendingPurchase(productId);
        co_await RealSeconds(PendingCheckDelay);
        status = co_await VerifyServer(productId, token, packageName);
    }

    // Only the back-end's word that it is complete makes a purchase count; any other answer is a failure.
    result.isSuccess = status == Completed;
    if (result.isSuccess) {
        // A purchase that the store delivered again at start, whose first answer was lost, is complete at once; left
        // pending, it would come back at every start, and could not be bought again.
        RavloIAPManager::Instance()->ConfirmPendingPurchase(productId);
        RavloSupport::Analytics().LogEvent("in_app_purchase", "PurchaseSuccess", productId);
    } else {
        result.purchaseFailureDescription = PurchaseFailureReason::VerifyFailure;
        RavloSupport::Analytics().LogEvent("in_app_purchase", "PurchaseFailed", productId);
    }
    Log::Info("OnPurchase {}", status);
    Report(result);
}

void InAppPurchase::Report(const RavloIAPResult& result) {
    if (tcs) {
        const CompletionSource<RavloIAPResult> source = *std::exchange(tcs, std::nullopt);
        isPurchasePending = false;
        source.TrySetResult(result);
    }
    onPurchaseResult(result);
}

Task<std::string> InAppPurchase::VerifyServer(std::string productId, std::optional<std::string> purchaseToken,
                                              std::string packageName) {
    const std::string body = JsonObject()
                                 .Add("purchaseToken", purchaseToken)
                                 .Add("productId", productId)
                                 .Add("packageName", packageName)
                                 .Text();
    const WebRequest request =
        co_await RavloHttpSupport::SendRequest(RavloConstants::Http::IAPVerify, "POST", body, VerifyTimeout);
    if (request.result != HttpResult::Success) co_return std::string(Failed);
    try {
        const JsonNode answer = JsonNode::Parse(request.text, "The verification's answer");
        co_return answer["data"]["status"].String();
    } catch (const std::exception& error) {
        Log::Warning("The verification's answer cannot be read: {}", error.what());
        co_return std::string(Failed);
    }
}

std::string InAppPurchase::GetPrice(const std::string& productId, std::string defaulPrice) const {
    return RavloIAPManager::Instance()->GetPrice(productId, std::move(defaulPrice));
}

double InAppPurchase::GetPriceNumber(const std::string& productId, double defaulPrice) const {
    return RavloIAPManager::Instance()->GetPriceNumber(productId, defaulPrice);
}

std::string InAppPurchase::GetCurrencyCode(const std::string& productId) const {
    return RavloIAPManager::Instance()->GetCurrencyCode(productId);
}

Task<RavloShopResult> InAppPurchase::GetListShop() {
    const WebRequest request = co_await RavloHttpSupport::SendRequest(RavloConstants::Http::IAPGetShop, "GET", "");
    if (request.result != HttpResult::Success) co_return RavloShopResult{.message = request.error};
    try {
        const JsonNode answer = JsonNode::Parse(request.text, "The shop's answer");
        RavloShopResult result{.isSuccess = true};
        for (const JsonNode& item : answer["data"]["items"].Elements())
            result.shops.push_back(ValueOf<RavloShop>(item));
        co_return result;
    } catch (const std::exception& error) {
        co_return RavloShopResult{.message = error.what()};
    }
}

} // namespace Ravlo
