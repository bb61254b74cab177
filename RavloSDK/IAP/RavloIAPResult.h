#pragma once

#include "RavloSDK/Namespace.h"
#include "Services/IStore.h"

namespace Ravlo {

using ProductType = Services::ProductType;

/// The store's own reasons, passed through, and two of the SDK's: None for a store success, and VerifyFailure for a
/// purchase that the back-end did not confirm.
enum class PurchaseFailureReason {
    None = -1,
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
    VerifyFailure = 8,
};

inline PurchaseFailureReason ReasonOf(Services::PurchaseFailureReason reason) {
    return static_cast<PurchaseFailureReason>(reason);
}

struct RavloIAPResult {
    bool isSuccess = false;
    /// Only its id is known for a product that the store does not have.
    Services::StoreProduct product;
    PurchaseFailureReason purchaseFailureDescription = PurchaseFailureReason::None;
};

/// A product to register with the store.
struct IAPInitializeBuilder {
    std::string id;
    ProductType productType = ProductType::Consumable;
};

/// The same, as the store listener takes it.
struct InitializeBuilder {
    std::string id;
    ProductType productType = ProductType::Consumable;
};

} // namespace Ravlo
