/*
 * Answers HTTP requests by calling a function in the same process, after a delay measured on the
 * given clock. Begin fixes the due time, and Poll compares the clock with it.
 */
#include "Engine/Net/Local/LocalTransport.h"

namespace Engine {

class LocalTransport::Transfer final : public HttpTransfer {
public:
    // With a latency of 2 seconds, a timeout of 0.5 fails after 0.5, and one of 0 or less sets no
    // limit.
    Transfer(const LocalTransport& network, HttpRequest sent)
        : network(network),
          request(std::move(sent)),
          timesOut(request.timeout > 0 && request.timeout < network.latency),
          due(network.clock.Uptime() + (timesOut ? request.timeout : network.latency)) {}

    std::optional<HttpResponse> Poll() override {
        if (!network.online) return HttpResponse::ConnectionError("The network is unreachable");
        if (network.clock.Uptime() < due) return std::nullopt;
        return timesOut ? HttpResponse::Timeout() : network.server(request);
    }

private:
    // Read at each Poll, so the transport must outlive its transfers.
    const LocalTransport& network;
    HttpRequest request;
    bool timesOut;
    double due;
};

std::unique_ptr<HttpTransfer> LocalTransport::Begin(HttpRequest request) {
    return std::make_unique<Transfer>(*this, std::move(request));
}

} // namespace Engine
