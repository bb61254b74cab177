#pragma once

#include "Engine/Runtime/Runtime.h"
#include "RavloSDK/Install.h"

#include <string_view>

// The wiring of the SDK's test harness, which the program and its tests share. It has the SDK, and not the game.
namespace Apps {

/// The settings of the back-end that the harness starts by itself: the game configuration that the self-test checks,
/// money to spend, and access tokens that expire within the self-test's waits.
std::string_view HarnessBackendSettings();

/// Provides the services, installs the SDK and opens the harness's scene, whose panels then start.
void LaunchHarness(Engine::Runtime& runtime, const Ravlo::SettingsOverrides& settings, std::string partnerKey);

/// Opens the offerwalls once there is an account, as a game does.
void StartOfferwalls();

} // namespace Apps
