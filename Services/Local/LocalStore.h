#pragma once

#include "Engine/Core/Tracked.h"
#include "Engine/Tasks/Task.h"
#include "Services/IStore.h"

#include <filesystem>
#include <map>

namespace Services {

/// A store that sells for nothing: each purchase asks the player on a sheet, named "Store", with the buttons "Confirm"
/// and "Cancel", and the picture below "Pictures" that bears the product's id, or else "Default". It sells what the
/// settings "LocalStore" list, and signs each receipt with the back-end's shared key, as a real store signs with its
/// own, for the device that buys. It keeps the purchases that are not yet confirmed in "store.json".
class LocalStore final : public IStore, public Engine::Tracked {
public:
    LocalStore(std::string sharedKey, const std::filesystem::path& dataFolder)
        : sharedKey(std::move(sharedKey)), file(dataFolder / "store.json") {}

    void Initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
    bool IsInitialized() const override { return initialized; }
    const StoreProduct* Product(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

    /// The receipt of an order, as the store gives it. The buyer is the id of the device that logs their account in.
    static std::string Receipt(std::string_view key, const std::string& packageName, const std::string& productId,
                               const std::string& orderId, const std::string& buyer);

private:
    Engine::Task<> Start(std::vector<ProductDefinition> products);
    Engine::Task<> Fail(StoreProduct product, PurchaseFailureReason reason);
    Engine::Task<> Sell(StoreProduct product);
    /// The receipts of the purchases that were not confirmed in earlier runs, by product.
    std::map<std::string, std::string, std::less<>> ReadPending() const;
    void WritePending() const;

    std::string sharedKey;
    std::filesystem::path file;
    StoreListener listener;
    bool initialized = false;
    bool isSelling = false;
    std::map<std::string, StoreProduct, std::less<>> products;
    /// Bought and not yet confirmed, by product.
    std::map<std::string, StoreProduct, std::less<>> pending;
};

} // namespace Services
