#pragma once

#include "Engine/Scene/Component.h"
#include "RavloSDK/IAP/RavloIAPResult.h"

#include <optional>

namespace Ravlo {

/// Listens to the store: it starts purchases and hands each outcome to OnResult. A purchase that the store reports as
/// made stays pending there until ConfirmPendingPurchase.
class RavloIAPManager final : public Component {
public:
    using ResultHandler = Callback<bool, const Services::StoreProduct&, PurchaseFailureReason>;

    static Ref<RavloIAPManager> Instance();
    /// Creates the persistent object "RavloIAPManager", unless there is one.
    static void LoadHook();

    /// Does nothing once the store is initialised.
    void Initialize(const std::vector<InitializeBuilder>& initializeBuilders);
    /// Fails with PurchasingUnavailable before the store is initialised.
    void InitiatePurchase(const std::string& productId);
    /// Confirms the last purchase that the store delivered.
    void ConfirmPendingPurchase();
    /// Confirms the product's purchase, which need not be the last one when the store delivers several at start.
    void ConfirmPendingPurchase(const std::string& productId);

    /// The purchase token in a store receipt, or none when there is none or the receipt cannot be read.
    static std::optional<std::string> GetPurchaseToken(const std::string& receipt);

    std::string GetPrice(const std::string& productId, std::string defaulPrice) const;
    double GetPriceNumber(const std::string& productId, double defaulPrice) const;
    /// "N/A" for a product that cannot be bought.
    std::string GetCurrencyCode(const std::string& productId) const;

    // The store's calls.
    void OnInitialized();
    void OnInitializeFailed(Services::InitializationFailureReason reason, std::string message);
    void ProcessPurchase(const Services::StoreProduct& product);
    void OnPurchaseFailed(const Services::StoreProduct& product, Services::PurchaseFailureReason reason);

    ResultHandler OnResult;

private:
    void OnCreate() override;
    /// The product if the store can sell it now.
    const Services::StoreProduct* Available(const std::string& productId) const;

    Services::IStore* _storeController = nullptr;
    std::optional<Services::StoreProduct> _purchaseEvent;
};

} // namespace Ravlo
