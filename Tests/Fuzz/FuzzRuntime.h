#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Net/Local/LocalTransport.h"
#include "Engine/Runtime/Runtime.h"
#include "Tests/Fuzz/Expect.h"
#include "Tests/Host/TempFolder.h"

#include <memory>

namespace Fuzz {

/// A Runtime without content, display or sound, in a folder of its own, on a clock that moves only by Run. Its
/// requests go to the server, or without one fail to connect. The log stays quiet, since most inputs are meant to be
/// refused.
class FuzzRuntime {
public:
    explicit FuzzRuntime(Engine::LocalTransport::Server server = {}) {
        if (server) network = std::make_unique<Engine::LocalTransport>(clock, std::move(server));
        folder.Write("content/catalog.json", R"({"version": "1", "assets": []})");
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{.clock = clock,
                                                                           .identifier = "com.ravlo.fuzz",
                                                                           .version = "1.0.0",
                                                                           .contentFolder = folder / "content",
                                                                           .dataFolder = folder / "data",
                                                                           .echoLog = false,
                                                                           .httpTransport = network.get()});
        runtime->Launch();
    }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Sleep(FrameTime);
            runtime->Frame(FrameTime);
        }
    }

    static constexpr double FrameTime = 1.0 / 60;

    Engine::SimulatedClock clock{Engine::DateTime(std::chrono::seconds(1'900'000'000))};
    Testing::TempFolder folder{"borvane-fuzz"};
    std::unique_ptr<Engine::LocalTransport> network;
    std::unique_ptr<Engine::Runtime> runtime;
};

} // namespace Fuzz
