#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Tasks/CompletionSource.h"
#include "RavloSDK/IAP/RavloIAPResult.h"
#include "RavloSDK/IAP/RavloShop.h"

#include <optional>

namespace Ravlo {

/// Purchases that count only once the back-end has verified them. The entry point holds the one instance.
class InAppPurchase final : public Tracked {
public:
    /// Raised after every store result, once it has been verified or has failed; also for a purchase that the store
    /// delivers again while nobody awaits one.
    Signal<const RavloIAPResult&> onPurchaseResult;

    /// Also while a purchase is pending, which it leaves to end as it would.
    void Initialize(const std::vector<IAPInitializeBuilder>& initializeBuilders);
    /// One at a time: a purchase made while another is pending fails at once with ExistingPurchasePending.
    Task<RavloIAPResult> Purchase(std::string id);

    std::string GetPrice(const std::string& productId, std::string defaulPrice) const;
    double GetPriceNumber(const std::string& productId, double defaulPrice) const;
    std::string GetCurrencyCode(const std::string& productId) const;
    /// The back-end's catalogue. It never throws.
    static Task<RavloShopResult> GetListShop();

    /// The store listener's outcome of a purchase. A store success is verified before it is reported.
    void OnPurchaseSuccess(bool isSuccess, const Services::StoreProduct& product,
                           PurchaseFailureReason purchaseFailureReason);
    /// The back-end's verdict: "COMPLETED", "PENDING", "FAILED" or whatever else it says. A request that fails gives
    /// "FAILED".
    static Task<std::string> VerifyServer(std::string productId, std::optional<std::string> purchaseToken,
                                          std::string packageName);

    /// How often a purchase is verified again while the back-end answers "PENDING".
    static constexpr int MaxPendingChecks = 5;
    static constexpr double PendingCheckDelay = 2.0;

private:
    Task<> Verify(RavloIAPResult result);
    void Report(const RavloIAPResult& result);

    std::optional<CompletionSource<RavloIAPResult>> tcs;
    /// Whether tcs has an awaiter: one that Initialize made has none.
    bool isPurchasePending = false;
};

} // namespace Ravlo
