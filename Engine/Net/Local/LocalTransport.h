#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Net/HttpTransport.h"

#include <functional>

namespace Engine {

/// A network that ends in a function, and on which time is the given clock's. For tests and playtests.
class LocalTransport final : public HttpTransport {
public:
    using Server = std::function<HttpResponse(const HttpRequest&)>;

    /// The server sees a request when its answer is due, and never one that has timed out or found no network.
    LocalTransport(const Clock& clock, Server server) : clock(clock), server(std::move(server)) {}

    /// How many seconds the answers to later requests take.
    void SetLatency(double seconds) { latency = seconds; }
    /// Offline, every request is a connection error, also those that are under way.
    void SetOnline(bool value) { online = value; }
    bool IsOnline() const override { return online; }

    std::unique_ptr<HttpTransfer> Begin(HttpRequest request) override;

private:
    class Transfer;

    const Clock& clock;
    Server server;
    double latency = 0;
    bool online = true;
};

} // namespace Engine
