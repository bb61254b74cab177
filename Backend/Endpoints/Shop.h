/*
 * Declares the endpoints that list the shop and credit signed purchases.
 */
#pragma once

#include "Backend/Endpoints/Call.h"

namespace Backend {

Response ListShop(Call& call);
Response VerifyPurchase(Call& call);

} // namespace Backend
