#pragma once

#include "Engine/Net/HttpTransport.h"

namespace Engine {

/// The real network. It speaks only http and https, verifies certificates, and never lets a redirect carry the
/// Authorization header to another host or port. Destroying it closes the connections that it has kept alive.
class CurlTransport final : public HttpTransport {
public:
    /// A longer answer is a data-processing error.
    static constexpr std::size_t MaxBodySize = 16 << 20;

    CurlTransport();
    ~CurlTransport() override;

    std::unique_ptr<HttpTransfer> Begin(HttpRequest request) override;
    void WaitForActivity(double seconds) override;

private:
    class Multi;
    class Transfer;

    std::unique_ptr<Multi> multi;
};

} // namespace Engine
