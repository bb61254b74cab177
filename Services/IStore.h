#pragma once

#include "Engine/Core/Callback.h"

#include <string>
#include <vector>

namespace Services {

/// The numbers are the store's own.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// Why a purchase did not go through, by the store's own numbers.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    /// As the player reads it, such as "0.99 USD".
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// The store's proof of the last purchase, as JSON text; empty before one.
    std::string receipt;
};

/// What the store tells, always in a later frame than the call that it answers.
struct StoreListener {
    Engine::Callback<> onInitialized;
    Engine::Callback<InitializationFailureReason, std::string> onInitializeFailed;
    /// A purchase that the store keeps pending until it is confirmed, and delivers again at each initialisation until
    /// then.
    Engine::Callback<const StoreProduct&> processPurchase;
    Engine::Callback<const StoreProduct&, PurchaseFailureReason> onPurchaseFailed;
};

/// The platform's store of in-app products.
class IStore {
public:
    virtual ~IStore() = default;

    /// Answers through the listener, with onInitialized or onInitializeFailed, and then with any purchases pending.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// Null for a product that was not registered.
    virtual const StoreProduct* Product(const std::string& id) const = 0;

    /// Answers with processPurchase or onPurchaseFailed; a product that is not available fails.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Ends the pending purchase of the product.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
};

} // namespace Services
