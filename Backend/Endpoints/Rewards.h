#pragma once

#include "Backend/Endpoints/Call.h"

namespace Backend {

// A rewarded ad's steps, in order. The ad network makes the report, and the SDK the other three calls.
Response AnnounceView(Call& call);
Response ReportView(Call& call);
Response CollectReward(Call& call);
Response AcknowledgeReward(Call& call);

/// An offerwall's report of an offer that a player has done.
Response CreditOffer(Call& call);

/// The account's "adsCountdown": the seconds left of every cooldown.
Json Countdowns(const Call& call);

} // namespace Backend
