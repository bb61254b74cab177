/*
 * Builds the app's systems, drives them through frames and shuts them down. Simulate advances the
 * state in a fixed order, and Paint turns it into a picture that is either presented or captured.
 * Quitting is announced to the world first, then files are waited for, and where there is a
 * transport, tasks and requests go on for a short while. The destructor takes the same path before
 * it ends the world, the tasks and the statics.
 */
#include "Engine/Runtime/Runtime.h"

#include "Engine/Animation/Playback.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/AssetUpdates.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/Http.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/FileWriter.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/TouchRouter.h"

#include <utility>

namespace Engine {

/// Each may use those above it for as long as it lives.
struct Runtime::Systems {
    // A copy of what the caller passed. It stands first because members below are built from it,
    // in the order of their declaration.
    const RuntimeOptions options;

    Log log{options.echoLog};
    Application application{options.identifier, options.version, options.dataFolder};
    Time time{options.clock};
    Random random{options.seed};
    FileWriter fileWriter;
    Preferences preferences{options.dataFolder / "preferences.json"};
    Scheduler scheduler;
    Http http{options.httpTransport, options.clock};
    Screen screen{options.display ? options.display->Size() : options.screenSize};
    Input input;
    Audio audio{options.audioDevice};

    Assets assets{options.contentFolder};
    AssetUpdates assetUpdates{assets, options.updateFolder, options.dataFolder / "content"};

    Physics physics;
    Tweens tweens;
    Playback playback;

    Renderer renderer{options.display};
    DrawList drawList;
    Canvases canvases;
    TouchRouter touchRouter;

    Statics statics;
    World world;
};

Runtime::Runtime(const RuntimeOptions& options) {
    Files::PreparePrivateFolder(options.dataFolder);
    // Two launches on one folder would each write their own record over the other's.
    if (!options.dataFolderLock) dataFolderLock = std::make_unique<FolderLock>(options.dataFolder);
    systems.reset(new Systems{options});
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUIComponents();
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
    // The list is emptied before the hooks run, so each runs once, and one that a hook adds waits
    // for the next Launch.
    for (const auto& hook : std::exchange(loadHooks, {})) hook();
}

void Runtime::Frame(double elapsed) {
    // Taken before the simulation, so that the picture carries the start of the whole frame.
    const auto began = std::chrono::steady_clock::now();
    Simulate(elapsed);
    if (systems->options.display) Draw(began);
}

void Runtime::Simulate(double elapsed) {
    Systems& s = *systems;
    s.time.BeginFrame(elapsed);
    s.world.StartNewComponents();
    s.input.BeginFrame();
    // Each event is guarded on its own, so that an error in one does not keep the rest from being
    // routed.
    for (const PointerEvent& event : Input::Events()) Guarded([&] { s.touchRouter.Route(event); });

    // A frame may hold no step or several. In each, components and tasks have their turn before
    // physics moves on.
    while (s.time.TakePhysicsStep()) {
        s.physics.BeginStep();
        s.world.Run(Phase::PhysicsStep);
        s.scheduler.Run(ResumePoint::PhysicsStep);
        s.physics.Step();
    }

    s.http.Pump();
    s.world.Run(Phase::Update);
    s.scheduler.Run(ResumePoint::Update);
    s.tweens.Advance();
    s.playback.Advance();

    s.world.Run(Phase::LateUpdate);
    s.scheduler.Run(ResumePoint::EndOfFrame);
    s.playback.ShowNewClips();

    s.world.FreeDestroyed();
    // Delivery comes first, so that a preference it changes is still saved in this frame.
    FileWriter::Deliver();
    Preferences::Save();
}

void Runtime::Draw() {
    Draw(std::chrono::steady_clock::now());
}

void Runtime::Draw(std::chrono::steady_clock::time_point frameBegan) {
    Paint(frameBegan);
    systems->renderer.Present();
}

Bitmap Runtime::Screenshot() {
    Paint(std::nullopt);
    return systems->renderer.Capture();
}

void Runtime::Paint(std::optional<std::chrono::steady_clock::time_point> frameBegan) {
    Systems& s = *systems;
    // Nothing reads the result, but it lives until the drawing below is done; without a name it
    // would end at once.
    const auto blended = s.physics.Interpolate();
    const Ref<Camera> camera = Camera::Main();
    Painter& painter = s.renderer.Begin(camera ? camera->background : Color{0, 0, 0}, frameBegan);
    s.canvases.DrawBehindWorld(painter);
    s.drawList.Draw(painter);
    s.canvases.DrawOverWorld(painter);
}

void Runtime::SetFocus(bool value) {
    // Focus starts as true, so a first SetFocus(true) announces nothing.
    if (std::exchange(hasFocus, value) == value) return;
    systems->world.AnnounceFocus(value);
    // An app in the background may be ended without another frame.
    if (!value) FinishWriting();
}

void Runtime::Quit() {
    // The flag is set before anything is announced, so a call to Quit from within OnQuit returns
    // at once.
    if (std::exchange(hasQuit, true)) return;
    systems->world.AnnounceQuit();
    FinishWriting();
    if (systems->options.httpTransport) FinishRequests();
}

void Runtime::FinishWriting() {
    // What is called once a file is on disk may change the preferences.
    FileWriter::Finish();
    Preferences::Save();
    FileWriter::Finish();
}

void Runtime::FinishRequests() {
    constexpr double Patience = 2, PollInterval = 0.01;
    // A task may let a frame or two pass before its next request. These frames take no time.
    constexpr int QuietFrames = 3;

    Systems& s = *systems;
    const Clock& clock = s.options.clock;
    // The game has been saved, and must not play on.
    Time::SetScale(0);

    const double deadline = clock.Uptime() + Patience;
    for (int quiet = 0; quiet < QuietFrames && clock.Uptime() < deadline;) {
        const double start = clock.Uptime();
        const bool waiting = Http::InFlight() > 0;
        if (waiting) s.http.Idle(PollInterval);
        s.time.BeginFrame(clock.Uptime() - start);
        s.http.Pump();
        // Only tasks run here. The world's phases do not, so components get no updates.
        s.scheduler.Run(ResumePoint::Update);
        s.scheduler.Run(ResumePoint::EndOfFrame);
        // A request in flight before or after the tasks ran sets the count back to 0: after two
        // quiet frames and a busy one, three more quiet ones are needed.
        quiet = waiting || Http::InFlight() > 0 ? 0 : quiet + 1;
    }
    // Tasks may have saved something more when their requests ended.
    FinishWriting();
}

} // namespace Engine
