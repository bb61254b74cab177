#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Statics.h"
#include "Engine/Platform/Bitmap.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace Engine {

class AudioDevice;
class Display;
class FolderLock;
class HttpTransport;

/// What a Runtime is handed. Whatever is passed by reference or pointer must outlive it.
struct RuntimeOptions {
    Clock& clock;
    std::string identifier;
    std::string version;
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    /// The lock on the data folder, when whoever hands it over has taken it already; without one the Runtime takes it.
    const FolderLock* dataFolderLock = nullptr;
    /// A folder that may hold newer content, or none.
    std::filesystem::path updateFolder;
    /// Where there is no display.
    IVec2 screenSize{1080, 1920};
    std::uint64_t seed = 0;
    /// Whether the log goes to standard error.
    bool echoLog = true;
    /// Without one, every request is a connection error.
    HttpTransport* httpTransport = nullptr;
    /// Without one, frames draw nothing.
    Display* display = nullptr;
    /// Without one, the app is silent.
    AudioDevice* audioDevice = nullptr;
};

/// One run of an app. It owns the scenes, the tasks and the state behind every static accessor, so that destroying it
/// leaves nothing and another can follow. There is one at a time.
class Runtime {
public:
    /// Throws when the content cannot be read, or the data folder cannot be written or is in use by another launch.
    explicit Runtime(const RuntimeOptions& options);
    /// Quits first, unless that has been done.
    ~Runtime();

    /// Hands over an outside service, which Service<Interface>() then gives.
    template <class Interface>
    Interface& Provide(std::shared_ptr<Interface> service) {
        return Statics::Get().Add(std::move(service));
    }

    /// A hook runs once, after the first scene's objects have been created and before any of them starts.
    void AddLoadHook(std::function<void()> hook);

    /// Opens the first scene, if one is named, and runs the load hooks.
    void Launch(std::string_view firstScene = {});

    /// Runs one frame, `elapsed` seconds after the last.
    void Frame(double elapsed);
    /// A frame without its drawing.
    void Simulate(double elapsed);
    /// Makes the picture of things as they stand, and shows it if there is a display.
    void Draw();
    /// Gives that picture instead of showing it. Throws without a display.
    Bitmap Screenshot();

    void SetFocus(bool hasFocus);

    /// Tells the components that the app quits, waits until what they saved is on disk, and gives the requests in
    /// flight up to 2 s to finish.
    void Quit();

private:
    struct Systems;

    void Draw(std::chrono::steady_clock::time_point frameBegan);
    /// A frame's picture says when its frame began; a screenshot's does not.
    void Paint(std::optional<std::chrono::steady_clock::time_point> frameBegan);
    /// Waits until everything saved is on disk.
    void FinishWriting();
    void FinishRequests();

    /// Taken before the systems, and let go after them.
    std::unique_ptr<FolderLock> dataFolderLock;
    std::unique_ptr<Systems> systems;
    std::vector<std::function<void()>> loadHooks;
    bool hasFocus = true;
    bool hasQuit = false;
};

} // namespace Engine
