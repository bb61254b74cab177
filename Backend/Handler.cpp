/*
 * Passes requests to the router one at a time and lets tests spoil chosen answers. Handle takes
 * the lock, reads the clock, and looks for a matching fault. The fault then replaces the router's
 * answer, discards its changes or damages its text; without one, the answer goes out as it is.
 */
#include "Backend/Handler.h"

#include "Backend/Endpoints/Router.h"
#include "Backend/Protocol/Envelope.h"

#include <nlohmann/json.hpp>

namespace Backend {

namespace {

bool Strikes(const Fault& fault, const Request& request) {
    return fault.count > 0 && (fault.path.empty() || fault.path == request.path) &&
           (fault.method.empty() || fault.method == request.method);
}

Response Truncated(Response response) {
    response.body.resize(response.body.size() / 2);
    return response;
}

Response Mistyped(Response response) {
    // The new value always differs in type from the old: a text becomes a list, and anything else
    // a text. So {"coin": 5, "status": "PENDING"} becomes {"coin": "mistyped", "status": [0]}.
    const auto mistype = [](Json& value) { value = value.is_string() ? Json::array({0}) : Json("mistyped"); };
    Json envelope = Json::parse(response.body);
    if (Json& data = envelope["data"]; data.is_object())
        for (Json& member : data) mistype(member);
    else
        mistype(data);
    response.body = envelope.dump();
    return response;
}

} // namespace

Handler::Handler(const std::filesystem::path& dataFolder, Settings settings, Clock clock)
    : clock(std::move(clock)), router(std::make_unique<Router>(dataFolder, std::move(settings))) {}

// Defined here because the header only forward-declares Router, and unique_ptr needs the complete
// type to delete it.
Handler::~Handler() = default;

Response Handler::Handle(const Request& request) {
    // Held until the answer is ready, since the router serves one thread at a time and the fault
    // list is shared with Inject and ClearFaults.
    const std::scoped_lock lock(mutex);
    const Time now = clock();
    if (const std::optional<Fault> fault = TakeFault(request)) {
        switch (fault->kind) {
        case Fault::Fail: return Failed(fault->status, "This failure was injected.");
        case Fault::Refuse: return Refused("REFUSED", "This refusal was injected.");
        case Fault::Substitute: return {200, fault->body};
        case Fault::Drop: return router->Answer(request, now, Router::Changes::Discard);
        case Fault::Truncate: return Truncated(router->Answer(request, now));
        case Fault::Mistype: return Mistyped(router->Answer(request, now));
        }
    }
    return router->Answer(request, now);
}

const std::string& Handler::SharedKey() const {
    return router->SharedKey();
}

std::chrono::seconds Handler::RequestDeadline() const {
    return router->RequestDeadline();
}

void Handler::Inject(Fault fault) {
    const std::scoped_lock lock(mutex);
    faults.push_back(std::move(fault));
}

void Handler::ClearFaults() {
    const std::scoped_lock lock(mutex);
    faults.clear();
}

std::optional<Fault> Handler::TakeFault(const Request& request) {
    const auto fault = std::ranges::find_if(faults, [&](const Fault& each) { return Strikes(each, request); });
    if (fault == faults.end()) return std::nullopt;
    // A fault with a count of 2 strikes two requests. At 0 it stays in the list but no longer
    // matches, so the next one gets its turn.
    --fault->count;
    return *fault;
}

} // namespace Backend
