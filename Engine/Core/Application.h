#pragma once

#include "Engine/Core/Current.h"

#include <filesystem>
#include <string>

namespace Engine {

/// What the running app knows about itself.
class Application : public Current<Application> {
public:
    Application(std::string identifier, std::string version, std::filesystem::path dataFolder)
        : identifier(std::move(identifier)), version(std::move(version)), dataFolder(std::move(dataFolder)) {}

    /// The package name, such as "com.ravlo.borvane".
    static const std::string& Identifier() { return Get().identifier; }
    static const std::string& Version() { return Get().version; }
    /// Where whatever must outlast the run is kept.
    static const std::filesystem::path& DataFolder() { return Get().dataFolder; }

    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate = framesPerSecond; }

    /// Asks to quit once the frame is over.
    static void Quit() { Get().quitRequested = true; }
    static bool IsQuitRequested() { return Get().quitRequested; }

private:
    std::string identifier;
    std::string version;
    std::filesystem::path dataFolder;
    int targetFrameRate = 60;
    bool quitRequested = false;
};

} // namespace Engine
