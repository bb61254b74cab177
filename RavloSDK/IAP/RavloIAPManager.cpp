#include "RavloSDK/IAP/RavloIAPManager.h"

#include "Engine/Core/JsonNode.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Scene/SceneObject.h"
#include "RavloSDK/Modules/RavloSupport.h"

namespace Ravlo {

namespace {

/// Enough of a token to tell two apart in the log, and too little to use.
std::string Masked(std::string_view token) {
    constexpr std::size_t Shown = 4;
    return token.size() <= 2 * Shown ? std::string(token.size(), '*') : std::string(token.substr(0, Shown)) + "****";
}

} // namespace

Ref<RavloIAPManager> RavloIAPManager::Instance() {
    return Static<Ref<RavloIAPManager>>();
}

void RavloIAPManager::LoadHook() {
    if (!Instance()) SceneObject::Create("RavloIAPManager").AddComponent<RavloIAPManager>();
}

void RavloIAPManager::OnCreate() {
    Static<Ref<RavloIAPManager>>() = this;
    Object().MakePersistent();
}

void RavloIAPManager::Initialize(const std::vector<InitializeBuilder>& initializeBuilders) {
    if (_storeController) return;
    std::vector<Services::ProductDefinition> products;
    for (const InitializeBuilder& builder : initializeBuilders) products.push_back({builder.id, builder.productType});
    Service<Services::IStore>().Initialize(std::move(products),
                                           {.onInitialized = {this, &RavloIAPManager::OnInitialized},
                                            .onInitializeFailed = {this, &RavloIAPManager::OnInitializeFailed},
                                            .processPurchase = {this, &RavloIAPManager::ProcessPurchase},
                                            .onPurchaseFailed = {this, &RavloIAPManager::OnPurchaseFailed}});
}

void RavloIAPManager::OnInitialized() {
    Log::Info("IAP Initialized Success");
    _storeController = &Service<Services::IStore>();
}

void RavloIAPManager::OnInitializeFailed(Services::InitializationFailureReason reason, std::string message) {
    Log::Error("IAP Initialized Failed{}{}", EnumName(reason), message);
}

void RavloIAPManager::InitiatePurchase(const std::string& productId) {
    if (!_storeController) {
        OnPurchaseFailed({.definition = {.id = productId}}, Services::PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    _storeController->InitiatePurchase(productId);
}

void RavloIAPManager::ProcessPurchase(const Services::StoreProduct& product) {
    _purchaseEvent = product;
    OnResult(true, product, PurchaseFailureReason::None);
}

void RavloIAPManager::OnPurchaseFailed(const Services::StoreProduct& product, Services::PurchaseFailureReason reason) {
    RavloSupport::Analytics().LogEvent("in_app_purchase", "PurchaseFailed", product.definition.id);
    OnResult(false, product, ReasonOf(reason));
}

void RavloIAPManager::ConfirmPendingPurchase() {
    if (_purchaseEvent) ConfirmPendingPurchase(_purchaseEvent->definition.id);
}

void RavloIAPManager::ConfirmPendingPurchase(const std::string& productId) {
    if (_storeController) _storeController->ConfirmPendingPurchase(productId);
}

std::optional<std::string> RavloIAPManager::GetPurchaseToken(const std::string& receipt) {
    try {
        const JsonNode root = JsonNode::Parse(receipt, "receipt");
        const std::optional<JsonNode> payload = root.Find("Payload");
        if (!payload || payload->IsNull() || payload->String().empty()) return std::nullopt;
        const JsonNode json = JsonNode::Parse(JsonNode::Parse(payload->String(), "Payload")["json"].String(), "json");
        std::string token = json["purchaseToken"].String();
        Log::Info("purchaseToken: {}", Masked(token));
        return token;
    } catch (const std::exception& error) {
        Log::Error("Error parsing receipt: {}", error.what());
        return std::nullopt;
    }
}

const Services::StoreProduct* RavloIAPManager::Available(const std::string& productId) const {
    const Services::StoreProduct* product = _storeController ? _storeController->Product(productId) : nullptr;
    return product && product->availableToPurchase ? product : nullptr;
}

std::string RavloIAPManager::GetPrice(const std::string& productId, std::string defaulPrice) const {
    const Services::StoreProduct* product = Available(productId);
    return product ? product->localizedPriceString : defaulPrice;
}

double RavloIAPManager::GetPriceNumber(const std::string& productId, double defaulPrice) const {
    const Services::StoreProduct* product = Available(productId);
    return product ? product->localizedPrice : defaulPrice;
}

std::string RavloIAPManager::GetCurrencyCode(const std::string& productId) const {
    const Services::StoreProduct* product = Available(productId);
    return product ? product->isoCurrencyCode : "N/A";
}

} // namespace Ravlo
