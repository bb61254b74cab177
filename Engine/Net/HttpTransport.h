#pragma once

#include "Engine/Net/HttpRequest.h"
#include "Engine/Net/HttpResponse.h"

#include <memory>
#include <optional>

namespace Engine {

/// One request on its way. Destroying it gives the request up.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Gets as far as it can without waiting. It is not called again once it has given the outcome.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// What carries requests. It outlives its transfers, and reports a failure as an outcome, not as an exception.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual std::unique_ptr<HttpTransfer> Begin(HttpRequest request) = 0;

    /// Blocks until the outside world has done something, for at most so many seconds.
    virtual void WaitForActivity(double /*seconds*/) {}

    /// False while the device is known to be offline, as a switched-off network is; a line that cannot tell says true.
    virtual bool IsOnline() const { return true; }
};

} // namespace Engine
