#include "Backend/Endpoints/Tracking.h"

#include "Backend/Protocol/Envelope.h"
#include "Backend/Storage/Database.h"

#include <nlohmann/json.hpp>

namespace Backend {

namespace {

Response Track(Call& call, const std::string& event, const std::string& subject) {
    call.database.Tally(call.account.id, event, subject);
    // A click that is answered with 1 quits the game. This back-end never asks for that.
    return Updated({{"close", 0}});
}

} // namespace

Response TrackAdClick(Call& call) {
    return Track(call, "click", call.body.Name("adsType"));
}

Response TrackAdShow(Call& call) {
    return Track(call, "show", call.body.Name("adsType"));
}

Response TrackTapjoy(Call& call) {
    return Track(call, "offerwall", "tapJoy");
}

Response TrackFyber(Call& call) {
    return Track(call, "offerwall", "fyber");
}

} // namespace Backend
