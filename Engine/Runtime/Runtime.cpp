#include "Engine/Runtime/Runtime.h"

#include "Engine/Assets/AssetUpdates.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tasks/Scheduler.h"

#include <utility>

namespace Engine {

/// Each may use those above it for as long as it lives.
struct Runtime::Systems {
    const RuntimeOptions options;

    Log log{options.echoLog};
    Application application{options.identifier, options.version, options.dataFolder};
    Time time{options.clock};
    Random random{options.seed};
    Preferences preferences{options.dataFolder / "preferences.json"};
    Scheduler scheduler;
    Screen screen{options.screenSize};
    Input input;

    Assets assets{options.contentFolder};
    AssetUpdates assetUpdates{assets, options.updateFolder, options.dataFolder / "content"};

    Statics statics;
    World world;
};

Runtime::Runtime(const RuntimeOptions& options) {
    Files::PrepareFolder(options.dataFolder);
    systems.reset(new Systems{options});
}

Runtime::~Runtime() {
    Quit();
    // Objects, tasks and statics refer to one another, so all three end while every system still stands.
    systems->world.DestroyAll();
    systems->scheduler.CancelAll();
    systems->statics.Clear();
}

void Runtime::AddLoadHook(std::function<void()> hook) {
    loadHooks.push_back(std::move(hook));
}

void Runtime::Launch(std::string_view firstScene) {
    if (!firstScene.empty()) Scene::Open(firstScene, LoadMode::Single);
    for (const auto& hook : std::exchange(loadHooks, {})) hook();
}

void Runtime::Frame(double elapsed) {
    Systems& s = *systems;
    s.time.BeginFrame(elapsed);
    s.world.StartNewComponents();
    s.input.BeginFrame();

    while (s.time.TakePhysicsStep()) {
        s.world.Run(Phase::PhysicsStep);
        s.scheduler.Run(ResumePoint::PhysicsStep);
    }

    s.world.Run(Phase::Update);
    s.scheduler.Run(ResumePoint::Update);

    s.world.Run(Phase::LateUpdate);
    s.scheduler.Run(ResumePoint::EndOfFrame);

    s.world.FreeDestroyed();
    Preferences::Save();
}

void Runtime::SetFocus(bool value) {
    if (std::exchange(hasFocus, value) == value) return;
    systems->world.AnnounceFocus(value);
    // An app in the background may be ended without another frame.
    Preferences::Save();
}

void Runtime::Quit() {
    if (std::exchange(hasQuit, true)) return;
    systems->world.AnnounceQuit();
    Preferences::Save();
}

} // namespace Engine
