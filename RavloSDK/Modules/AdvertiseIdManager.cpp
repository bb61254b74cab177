#include "RavloSDK/Modules/AdvertiseIdManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Scene/World.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/FlagText.h"
#include "Services/IDevice.h"

namespace Ravlo {

Ref<AdvertiseIdManager> AdvertiseIdManager::Instance() {
    auto& instance = Static<Ref<AdvertiseIdManager>>();
    if (!instance) instance = World::FindAny<AdvertiseIdManager>();
    return instance;
}

Task<std::optional<std::string>> AdvertiseIdManager::GetAdvertisingIdForAndroid() {
    co_await NextFrame();
    const auto info = Service<Services::IDevice>().AdvertisingInfo();
    if (!info) co_return std::nullopt;

    Log::Info("Advertising ID: {}", info->id);
    Log::Info("Limit Ad Tracking Enabled: {}", FlagText(info->isLimitAdTrackingEnabled));
    co_return info->id;
}

} // namespace Ravlo
