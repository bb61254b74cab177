#pragma once

#include "Backend/Fault.h"
#include "Engine/Platform/Input.h"
#include "Engine/Runtime/Runtime.h"

#include <optional>

namespace Playtest {

struct PhoneSettings {
    std::filesystem::path dataFolder;
    /// Without one, requests go straight to the local back-end's handler.
    std::optional<std::string> backend;
    /// Settings of the local back-end that differ from its defaults, as a JSON file; empty for none.
    std::filesystem::path backendSettings;
    /// The key that that back-end gives its partners.
    std::string partnerKey;
    Engine::IVec2 screenSize{1080, 1920};
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    Engine::DateTime date;
    /// The SDK's debug mode, with its console.
    bool debug = false;
    /// Whether each frame is drawn, as on a device, and not only for a screenshot.
    bool drawn = false;
};

/// A simulated device with the real game running on it. It offers only what a player could do to a real one.
class Phone {
public:
    explicit Phone(const PhoneSettings& settings);
    ~Phone();

    bool IsRunning() const { return runtime != nullptr; }
    double Uptime() const { return clock.Uptime(); }
    double FrameTime() const { return frameTime; }
    std::uint64_t Seed() const { return seed; }

    /// Runs one frame. Throws when the game quits by itself.
    void Step();
    /// False when the condition does not come true within the time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Takes one frame.
    void Touch(const Engine::PointerEvent& event);
    /// A press and a release, a frame each.
    void Tap(Engine::Vec2 point);
    /// A press, a quarter of a second of moves, and a release.
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void SetFocus(bool hasFocus);
    void SetOnline(bool online);
    /// Makes the local back-end misbehave. False for a real one, which is out of reach.
    bool Inject(const Backend::Fault& fault);
    /// Ends the faults, and lets answers come at once again.
    void ClearFaults();
    /// How long the local back-end's later answers take; a request that allows less times out.
    void SetLatency(double seconds);
    void SaveScreenshot(const std::filesystem::path& file);
    void Quit() { runtime.reset(); }

    /// Where the frames are drawn.
    Engine::Display& Screen() { return *display; }
    /// Told after each frame how many seconds it held the main thread.
    std::function<void(double)> onFrame;

private:
    class Network;

    double frameTime;
    std::uint64_t seed;
    bool drawn;
    Engine::SimulatedClock clock;
    /// The data folder's, for as long as the back-end lives as well as the game.
    std::unique_ptr<Engine::FolderLock> lock;
    std::unique_ptr<Network> network;
    std::unique_ptr<Engine::Display> display;
    std::unique_ptr<Engine::Runtime> runtime;
};

} // namespace Playtest
