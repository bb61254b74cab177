/*
 * Starts requests on the transport and keeps them in a list until Pump finds their outcome and
 * completes their tasks. A blocking request skips that list and polls its own transfer, idling in
 * between.
 */
#include "Engine/Net/Http.h"

namespace Engine {
namespace {

constexpr double BlockingPollInterval = 0.005;

// Fails at the first poll, so that a request without a transport takes the same path as a real
// one.
struct NoNetwork final : HttpTransfer {
    std::optional<HttpResponse> Poll() override { return HttpResponse::ConnectionError("There is no network"); }
};

} // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
    Http& http = Get();
    http.pending.push_back({http.Begin(std::move(request))});
    return http.pending.back().answer.GetTask();
}

HttpResponse Http::SendBlocking(HttpRequest request) {
    Http& http = Get();
    const auto transfer = http.Begin(std::move(request));
    while (true) {
        if (auto response = transfer->Poll()) return std::move(*response);
        http.Idle(BlockingPollInterval);
    }
}

void Http::Pump() {
    // By index, and only as far as the list reaches now: whoever is answered may send the next request.
    for (std::size_t i = 0, count = pending.size(); i < count; ++i) {
        // A copy, since a Send made while the result is being set can grow the list and move its
        // entries.
        const auto answer = pending[i].answer;
        if (answer.IsDone()) continue;
        if (auto response = pending[i].transfer->Poll()) answer.TrySetResult(std::move(*response));
    }
    // Erased only after the loop, so that the indices hold. This also destroys the transfers of
    // cancelled requests.
    std::erase_if(pending, [](const Pending& request) { return request.answer.IsDone(); });
}

void Http::Idle(double seconds) {
    const double until = clock.Uptime() + seconds;
    if (transport) transport->WaitForActivity(seconds);
    // The transport may return early: if 0.002 of 0.005 seconds have passed on the clock, the
    // other 0.003 are slept.
    if (const double left = until - clock.Uptime(); left > 0) clock.Sleep(left);
}

std::unique_ptr<HttpTransfer> Http::Begin(HttpRequest request) {
    return transport ? transport->Begin(std::move(request)) : std::make_unique<NoNetwork>();
}

} // namespace Engine
