#include "Apps/HarnessSetup/SelfTestRun.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Placement.h"
#include "RavloSDK/GoogleAdMob/UnitTestAdsMob.h"
#include "Services/Local/LocalAdContent.h"

#include <array>

namespace Apps {

using namespace Engine;

namespace {

/// The runner's fail lines that are not error lines.
constexpr std::array OrdinaryFailLines = {std::string_view("TestShowInterstitial fail"),
                                          std::string_view("LoadBanner fail")};
/// How long a viewer lingers once the reward has been earned.
constexpr double Lingering = 0.5;

/// The close button of the full-screen ad on screen, if there is one.
Ref<SceneObject> AdCloseButton() {
    for (const Ref<Canvas>& canvas : World::FindAll<Canvas>())
        if (canvas->Object().name == "Ad") return canvas->Object().Find("Close");
    return {};
}

} // namespace

void SelfTestRun::OnCreate() {
    Log::Get().onLine += Callback<const LogLine&>(this, &SelfTestRun::OnLine);
}

void SelfTestRun::OnDestroy() {
    Log::Get().onLine -= Callback<const LogLine&>(this, &SelfTestRun::OnLine);
}

void SelfTestRun::OnStart() {
    Run().Forget();
}

Task<> SelfTestRun::Run() {
    try {
        const Ref<Ravlo::UnitTestAdsMob> runner = World::FindAny<Ravlo::UnitTestAdsMob>(Include::Inactive);
        if (!runner) throw std::runtime_error("The harness's scene has no self-test");
        co_await runner->Run();
        reachedEnd = true;
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("The self-test ended early: {}", error.what());
    }
    done = true;
}

void SelfTestRun::OnLine(const LogLine& line) {
    if (line.level == LogLevel::Error || std::ranges::find(OrdinaryFailLines, line.text) != OrdinaryFailLines.end())
        ++failLines;
}

void SelfTestRun::OnUpdate() {
    const Ref<SceneObject> close = AdCloseButton();
    const std::optional<Placement> placement = close ? Placement::Of(*close) : std::nullopt;
    if (!placement) {
        adSince.reset();
        pressing = false;
        return;
    }
    const double now = Time::Now(TimeBase::Real);
    if (!adSince) adSince = now;
    const double watched = Assets::Load<Services::LocalAdContent>("LocalAds")->rewardSeconds + Lingering;
    if (now - *adSince < watched) return;
    // A press and a release in frames of their own, as a finger makes them.
    const Vec2 point = placement->ScreenRect().Center();
    Input::Get().Post({pressing ? PointerEvent::Kind::Release : PointerEvent::Kind::Press, point});
    pressing = !pressing;
}

} // namespace Apps
