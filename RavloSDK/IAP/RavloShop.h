#pragma once

#include "Engine/Core/Reflection.h"
#include "RavloSDK/Namespace.h"

#include <string>
#include <vector>

namespace Ravlo {

/// The back-end's shop catalogue.
struct Reward {
    static void Describe(TypeBuilder<Reward>& type) { type.Field("coin", &Reward::Coin).Field("gem", &Reward::Gem); }

    int Coin = 0;
    int Gem = 0;
};

struct Price {
    static void Describe(TypeBuilder<Price>& type) {
        type.Field("amount", &Price::Amount).Field("currency", &Price::Currency);
    }

    double Amount = 0;
    std::string Currency;
};

struct RavloShop {
    static void Describe(TypeBuilder<RavloShop>& type) {
        type.Field("reward", &RavloShop::reward)
            .Field("price", &RavloShop::price)
            .Field("sortOrder", &RavloShop::SortOrder)
            .Field("isActive", &RavloShop::IsActive)
            .Field("_id", &RavloShop::InternalId)
            .Field("gamePackageId", &RavloShop::GamePackageId)
            .Field("packageId", &RavloShop::PackageId)
            .Field("name", &RavloShop::Name)
            .Field("platform", &RavloShop::Platform)
            .Field("createdAt", &RavloShop::CreatedAt)
            .Field("updatedAt", &RavloShop::UpdatedAt)
            .Field("id", &RavloShop::Id);
    }

    Ravlo::Reward reward;
    Ravlo::Price price;
    int SortOrder = 0;
    bool IsActive = false;
    std::string InternalId;
    std::string GamePackageId;
    /// The store's product id.
    std::string PackageId;
    std::string Name;
    std::string Platform;
    /// As the back-end writes a date and time.
    std::string CreatedAt;
    std::string UpdatedAt;
    std::string Id;
};

struct RavloShopResult {
    bool isSuccess = false;
    std::string message;
    std::vector<RavloShop> shops;
};

} // namespace Ravlo
