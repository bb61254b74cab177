/*
 * Declares the endpoints that tally ad and offerwall events per account.
 */
#pragma once

#include "Backend/Endpoints/Call.h"

namespace Backend {

Response TrackAdClick(Call& call);
Response TrackAdShow(Call& call);
Response TrackTapjoy(Call& call);
Response TrackFyber(Call& call);

} // namespace Backend
