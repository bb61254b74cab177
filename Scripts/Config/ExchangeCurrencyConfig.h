/*
 * Describes the table of currency exchanges, where each row pairs an amount of diamonds with the
 * coins it is exchanged for.
 */
#pragma once

#include "Scripts/Utilities/GgDataTable.h"

namespace Borvane {

struct ExchangeCurrencyData {
    static void Describe(TypeBuilder<ExchangeCurrencyData>& type) {
        type.Field("fromDiamond", &ExchangeCurrencyData::fromDiamond).Field("toCoin", &ExchangeCurrencyData::toCoin);
    }

    int fromDiamond = 0;
    int toCoin = 0;
};

using ExchangeCurrencyConfig = GgDataTable<ExchangeCurrencyData>;

} // namespace Borvane
