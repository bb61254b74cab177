#include "RavloSDK/IAP/RavloIAPTest.h"

#include "Engine/Core/Log.h"
#include "RavloSDK/Modules/RavloSupport.h"

namespace Ravlo {

void RavloIAPTest::Describe(TypeBuilder<RavloIAPTest>& type) {
    type.Method("Purchase", &RavloIAPTest::Purchase);
}

void RavloIAPTest::OnStart() {
    Prepare().Forget();
}

Task<> RavloIAPTest::Prepare() {
    co_await RavloSupport::LoginAsync();
    const RavloShopResult shop = co_await InAppPurchase::GetListShop();
    if (!shop.isSuccess) {
        Log::Info("{}", shop.message);
        co_return;
    }
    std::vector<IAPInitializeBuilder> products;
    for (const RavloShop& item : shop.shops) products.push_back({item.PackageId, ProductType::Consumable});
    RavloSupport::IAP().onPurchaseResult += Callback<const RavloIAPResult&>(this, &RavloIAPTest::OnPurchaseResult);
    RavloSupport::IAP().Initialize(products);
}

Task<> RavloIAPTest::Purchase(std::string id) {
    const RavloIAPResult result = co_await RavloSupport::IAP().Purchase(id);
    // A product that the store does not know comes back without its id.
    const std::string& product = result.product.definition.id.empty() ? id : result.product.definition.id;
    Log::Info("{}{}", result.isSuccess ? "Purchase success " : "Purchase fail ", product);
}

void RavloIAPTest::OnPurchaseResult(const RavloIAPResult& resp) {
    Log::Info("{}{}", resp.isSuccess ? "Purchase 2 success " : "Purchase 2 fail ", resp.product.definition.id);
}

} // namespace Ravlo
