#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Current.h"
#include "Engine/Net/HttpTransport.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Engine {

/// The HTTP client. A request never throws: whatever goes wrong is in its response.
class Http : public Current<Http> {
public:
    /// Without a transport every request is a connection error.
    Http(HttpTransport* transport, Clock& clock) : transport(transport), clock(clock) {}

    /// The answer comes with a later Pump, never from inside this call. Cancelling the task gives the request up.
    static Task<HttpResponse> Send(HttpRequest request);

    /// Holds up the frame until the answer is there.
    static HttpResponse SendBlocking(HttpRequest request);

    static std::size_t InFlight() { return Get().pending.size(); }

    /// What the transport knows of the device's network. Services that stand in for outside ones ask it, since they
    /// fail offline as those do.
    static bool IsOnline() { return Get().transport && Get().transport->IsOnline(); }

    /// Delivers the answers that have come, in the order of their requests.
    void Pump();

    /// Lets the time pass on the clock. Where that is a simulated one, a real network still gets its time.
    void Idle(double seconds);

private:
    struct Pending {
        std::unique_ptr<HttpTransfer> transfer;
        CompletionSource<HttpResponse> answer;
    };

    std::unique_ptr<HttpTransfer> Begin(HttpRequest request);

    HttpTransport* transport;
    Clock& clock;
    std::vector<Pending> pending;
};

} // namespace Engine
