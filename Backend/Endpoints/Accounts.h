/*
 * Endpoints for a player's account; Login sets the call's account itself, while the others expect
 * it to be filled in.
 */
#pragma once

#include "Backend/Endpoints/Call.h"

namespace Backend {

Response Login(Call& call);
Response GetUser(Call& call);
Response SaveUser(Call& call);
Response GetMoney(Call& call);
Response ChangeMoney(Call& call);
Response CountResult(Call& call);

} // namespace Backend
