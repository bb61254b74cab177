/*
 * Puts the harness together on a runtime in a fixed order: the local services, the SDK, the scene,
 * and last the offerwalls. The services get the same back-end address that the SDK's settings
 * hold.
 */
#include "Apps/HarnessSetup/HarnessSetup.h"

#include "Engine/Core/Log.h"
#include "RavloSDK/Fyber/RavloFyberInit.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Services/Local/LocalServices.h"

namespace Apps {

namespace {
#include "HarnessBackendSettings.inc"
} // namespace

std::string_view HarnessBackendSettings() {
    return BuiltInSettings;
}

void LaunchHarness(Engine::Runtime& runtime, const Ravlo::SettingsOverrides& settings, std::string partnerKey) {
    Services::ProvideLocalServices(runtime,
                                   {.backend = settings.backend.value_or(""), .sharedKey = std::move(partnerKey)});
    Ravlo::Install(runtime, settings);
    runtime.Launch("Harness");
    StartOfferwalls();
}

void StartOfferwalls() {
    // Without an instance Fyber is skipped, and TapJoy still starts. The task is left to run by
    // itself, so this function does not wait for it.
    if (const Engine::Ref<Ravlo::RavloFyberInit> fyber = Ravlo::RavloFyberInit::Instance()) fyber->Init().Forget();
    Ravlo::RavloSupport::InitTapJoy();
}

} // namespace Apps
