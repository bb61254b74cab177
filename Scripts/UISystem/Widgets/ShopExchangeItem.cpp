#include "Scripts/UISystem/Widgets/ShopExchangeItem.h"

#include <fmt/core.h>

namespace Borvane {

void ShopExchangeItem::Describe(TypeBuilder<ShopExchangeItem>& type) {
    type.Field("exchangeAmount", &ShopExchangeItem::exchangeAmount)
        .Method("OnClickExchange", &ShopExchangeItem::OnClickExchange);
}

void ShopExchangeItem::DoInitialize(const ExchangeCurrencyData& data, ExchangeCallback callback) {
    exchangeData = data;
    exchangeCallback = std::move(callback);
    // The first sprite of the text's set is the diamond, and the second the coin.
    exchangeAmount->text =
        fmt::format("Get {0} <sprite=1>", data.toCoin) + fmt::format("\n{0} <sprite=0>", data.fromDiamond);
}

void ShopExchangeItem::OnClickExchange() {
    if (exchangeCallback) exchangeCallback(exchangeData);
}

} // namespace Borvane
