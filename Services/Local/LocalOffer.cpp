#include "Services/Local/LocalOffer.h"

#include "Engine/Core/Reflection.h"

namespace Services {

void LocalOffer::Describe(Engine::TypeBuilder<LocalOffer>& type) {
    type.Field("offerId", &LocalOffer::offerId).Field("amount", &LocalOffer::amount);
}

} // namespace Services
