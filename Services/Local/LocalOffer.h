#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Services {

/// The one sample offer of a local offerwall's sheet, which the back-end pays once per player.
class LocalOffer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalOffer>& type);

    std::string offerId;
    /// Diamonds.
    int amount = 0;
};

} // namespace Services
