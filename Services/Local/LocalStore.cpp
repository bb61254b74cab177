#include "Services/Local/LocalStore.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/JsonNode.h"
#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Core/Time.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/FileWriter.h"
#include "Engine/Storage/Files.h"
#include "Engine/Tasks/Wait.h"
#include "Services/IDevice.h"
#include "Services/Local/LocalSheet.h"
#include "Services/Local/LocalStoreCatalog.h"
#include "Services/Local/PartnerSignature.h"

#include <fmt/format.h>

namespace Services {

using namespace Engine;

namespace {

const LocalStoreCatalog::Item* FindItem(const LocalStoreCatalog& catalog, std::string_view id) {
    const auto item = std::ranges::find(catalog.products, id, &LocalStoreCatalog::Item::id);
    return item == catalog.products.end() ? nullptr : &*item;
}

/// The picture named for the product, or else the default one.
void ShowPicture(const SceneObject& pictures, const std::string& productId) {
    const bool drawn = static_cast<bool>(pictures.Find(productId));
    for (const Ref<SceneObject>& picture : pictures.Children())
        picture->SetActive(picture->name == (drawn ? productId : "Default"));
}

} // namespace

void LocalStore::Initialize(std::vector<ProductDefinition> definitions, StoreListener newListener) {
    listener = std::move(newListener);
    Start(std::move(definitions)).Forget();
}

Task<> LocalStore::Start(std::vector<ProductDefinition> definitions) {
    co_await NextFrame();
    const Asset<LocalStoreCatalog> catalog = Assets::Find<LocalStoreCatalog>("LocalStore");
    if (!catalog) {
        listener.onInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "The store has no catalogue");
        co_return;
    }
    for (ProductDefinition& definition : definitions) {
        StoreProduct product{.definition = std::move(definition)};
        if (const LocalStoreCatalog::Item* item = FindItem(*catalog, product.definition.id)) {
            product.availableToPurchase = true;
            product.localizedPrice = item->price;
            product.isoCurrencyCode = item->currency;
            product.localizedPriceString = fmt::format("{:.2f} {}", item->price, item->currency);
        }
        products.insert_or_assign(product.definition.id, std::move(product));
    }
    // Those of products that are not sold now stay in the file, but are not delivered.
    for (auto& [id, receipt] : ReadPending()) {
        const auto product = products.find(id);
        if (product == products.end() || pending.contains(id)) continue;
        product->second.receipt = std::move(receipt);
        pending.insert_or_assign(id, product->second);
    }
    initialized = true;
    listener.onInitialized();
    // Purchases that were never confirmed are delivered again.
    for (const auto& [id, product] : pending) listener.processPurchase(product);
}

std::map<std::string, std::string, std::less<>> LocalStore::ReadPending() const {
    std::map<std::string, std::string, std::less<>> receipts;
    if (!FileWriter::Exists(file)) return receipts;
    try {
        for (const JsonNode& member : JsonNode::Parse(FileWriter::Read(file), file.string()).Members())
            receipts.insert_or_assign(member.Key(), member.String());
    } catch (const ContentError& error) {
        // The purchases in it are paid for, so the file is kept for someone to make out.
        Log::Error("{}", error.what());
        Files::SetAside(file);
    }
    return receipts;
}

void LocalStore::WritePending() const {
    std::map<std::string, std::string, std::less<>> receipts = ReadPending();
    JsonObject content;
    for (const auto& [id, product] : pending) receipts.insert_or_assign(id, product.receipt);
    for (const auto& [id, receipt] : receipts)
        if (pending.contains(id) || !products.contains(id)) content.Add(id, receipt);
    FileWriter::Replace(file, content.Text());
}

const StoreProduct* LocalStore::Product(const std::string& id) const {
    const auto found = products.find(id);
    return found == products.end() ? nullptr : &found->second;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* product = Product(productId);
    StoreProduct asked = product ? *product : StoreProduct{.definition = {.id = productId}};
    // The store's servers take the order, so offline it does not open.
    if (!initialized || !Http::IsOnline())
        Fail(std::move(asked), PurchaseFailureReason::PurchasingUnavailable).Forget();
    else if (!product || !product->availableToPurchase)
        Fail(std::move(asked), PurchaseFailureReason::ProductUnavailable).Forget();
    else if (isSelling || pending.contains(productId))
        Fail(std::move(asked), PurchaseFailureReason::ExistingPurchasePending).Forget();
    else
        Sell(std::move(asked)).Forget();
}

Task<> LocalStore::Fail(StoreProduct product, PurchaseFailureReason reason) {
    co_await NextFrame();
    listener.onPurchaseFailed(product, reason);
}

Task<> LocalStore::Sell(StoreProduct product) {
    isSelling = true;
    const Asset<LocalStoreCatalog> catalog = Assets::Load<LocalStoreCatalog>("LocalStore");
    const Ref<LocalSheet> sheet = LocalSheet::Open("StoreSheet");
    sheet->SetText("Name", FindItem(*catalog, product.definition.id)->name);
    sheet->SetText("Price", product.localizedPriceString);
    ShowPicture(*sheet->Object().Find("Pictures"), product.definition.id);
    const std::string choice = co_await sheet->Choice();
    isSelling = false;
    if (choice != "Confirm") {
        listener.onPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        co_return;
    }

    const std::string orderId = "local." + PartnerSignature("order", RandomBytes(16)).substr(0, 24);
    product.receipt =
        Receipt(sharedKey, Application::Identifier(), product.definition.id, orderId, Service<IDevice>().UniqueId());
    products.insert_or_assign(product.definition.id, product);
    pending.insert_or_assign(product.definition.id, product);
    // Kept before anyone hears of it, so that a purchase that the game does not get to confirm is not lost.
    WritePending();
    listener.processPurchase(product);
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
    if (pending.erase(productId) > 0) WritePending();
}

std::string LocalStore::Receipt(std::string_view key, const std::string& packageName, const std::string& productId,
                                const std::string& orderId, const std::string& buyer) {
    const std::string signature =
        PartnerSignature(key, fmt::format("purchase\n{}\n{}\n{}\n{}", packageName, productId, orderId, buyer));
    const std::string purchase = JsonObject()
                                     .Add("orderId", orderId)
                                     .Add("packageName", packageName)
                                     .Add("productId", productId)
                                     .Add("purchaseState", 0)
                                     .Add("purchaseToken", orderId + "." + signature)
                                     .Text();
    const std::string payload = JsonObject().Add("json", purchase).Add("signature", "").Text();
    return JsonObject().Add("Store", "LocalStore").Add("TransactionID", orderId).Add("Payload", payload).Text();
}

} // namespace Services
