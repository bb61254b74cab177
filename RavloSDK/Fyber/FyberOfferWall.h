#pragma once

#include "Engine/Tasks/CompletionSource.h"
#include "RavloSDK/Namespace.h"

#include <optional>

namespace Ravlo {

/// The Fyber offerwall as the entry point offers it.
class FyberOfferWall {
public:
    /// An account exists and has a Fyber record.
    bool isHas() const;
    /// True once the wall has been shown and closed. False when it cannot be, fails to show, is closed without having
    /// been shown. A show while another is pending is false at once.
    Task<bool> ShowAsync();

private:
    std::optional<CompletionSource<bool>> pending;
};

} // namespace Ravlo
