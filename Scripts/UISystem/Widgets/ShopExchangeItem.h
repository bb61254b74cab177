#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/UI/Label.h"
#include "Scripts/Config/ExchangeCurrencyConfig.h"

namespace Borvane {

/// One offer of the shop's exchange: its diamonds for its coins.
class ShopExchangeItem final : public Component {
public:
    using ExchangeCallback = Callback<const ExchangeCurrencyData&>;

    static void Describe(TypeBuilder<ShopExchangeItem>& type);

    /// Shows the offer, and lets a tap hand it to the callback.
    void DoInitialize(const ExchangeCurrencyData& data, ExchangeCallback callback);
    void OnClickExchange();

    const ExchangeCurrencyData& ExchangeData() const { return exchangeData; }

private:
    Ref<Label> exchangeAmount;
    ExchangeCurrencyData exchangeData;
    ExchangeCallback exchangeCallback;
};

} // namespace Borvane
