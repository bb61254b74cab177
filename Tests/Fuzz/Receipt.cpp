// The store's receipt, from which the SDK takes the purchase token, and the back-end's verification of that token.
// The SDK reads any receipt without throwing; the back-end credits no purchase that the store did not sign.
#include "RavloSDK/IAP/RavloIAPManager.h"
#include "Tests/Fuzz/BackendSession.h"
#include "Tests/Fuzz/FuzzRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::FuzzRuntime fuzz;
    static Fuzz::BackendSession backend;
    const std::string receipt(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> token = Ravlo::RavloIAPManager::GetPurchaseToken(receipt);

    nlohmann::json body = {{"productId", "diamonds_50"}, {"packageName", "com.ravlo.fuzz"}};
    if (token) body["purchaseToken"] = *token;
    const nlohmann::json answer = backend.Ask("POST", "/api/v1/shop/verify", "Bearer " + backend.token,
                                              body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Fuzz::Expect(answer["data"]["status"] == "FAILED", "a receipt that the store did not sign is refused");
    return 0;
}
