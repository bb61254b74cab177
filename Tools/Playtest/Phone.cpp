#include "Tools/Playtest/Phone.h"

#include "Apps/Installation/Installation.h"
#include "Apps/Setup/GameSetup.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Application.h"
#include "Engine/Net/Curl/CurlTransport.h"
#include "Engine/Net/Http.h"
#include "Engine/Platform/Sdl/SdlDisplay.h"
#include "Engine/Storage/FileWriter.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Services/Local/DirectBackend.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace Playtest {

using namespace Engine;

/// The way to the back-end, real or direct, with a switch in it.
class Phone::Network final : public HttpTransport {
public:
    Network(const PhoneSettings& settings, const Clock& clock) {
        if (settings.backend) {
            line = std::make_unique<CurlTransport>();
        } else {
            handler.emplace(settings.dataFolder,
                            settings.backendSettings.empty() ? Backend::Settings()
                                                             : Backend::Settings::Load(settings.backendSettings),
                            Services::BackendClock(clock));
            auto local = std::make_unique<LocalTransport>(clock, Services::AnswerFrom(*handler));
            direct = local.get();
            line = std::move(local);
        }
    }

    bool IsReal() const { return !handler; }
    std::string PartnerKey(const PhoneSettings& settings) const {
        return handler ? handler->SharedKey() : settings.partnerKey;
    }

    std::unique_ptr<HttpTransfer> Begin(HttpRequest request) override {
        return std::make_unique<Transfer>(online, online ? line->Begin(std::move(request)) : nullptr);
    }
    void WaitForActivity(double seconds) override { line->WaitForActivity(seconds); }
    bool IsOnline() const override { return online; }

    bool online = true;
    /// The back-end and the line to it, when they are local.
    std::optional<Backend::Handler> handler;
    LocalTransport* direct = nullptr;

private:
    struct Transfer final : HttpTransfer {
        Transfer(const bool& online, std::unique_ptr<HttpTransfer> sent) : online(online), sent(std::move(sent)) {}

        std::optional<HttpResponse> Poll() override {
            return online && sent ? sent->Poll() : HttpResponse::ConnectionError("The network is switched off");
        }

        const bool& online;
        std::unique_ptr<HttpTransfer> sent;
    };

    std::unique_ptr<HttpTransport> line;
};

Phone::Phone(const PhoneSettings& settings)
    : frameTime(1.0 / settings.framesPerSecond), seed(settings.seed), drawn(settings.drawn), clock(settings.date) {
    Files::PreparePrivateFolder(settings.dataFolder);
    // Before the back-end, so that a second launch only says why it cannot start.
    lock = std::make_unique<FolderLock>(settings.dataFolder);
    network = std::make_unique<Network>(settings, clock);
    display = OpenOffscreen(settings.screenSize);

    RuntimeOptions options = Apps::InstalledOptions(clock, settings.dataFolder);
    options.dataFolderLock = lock.get();
    options.seed = settings.seed;
    options.httpTransport = network.get();
    options.display = display.get();
    runtime = std::make_unique<Runtime>(options);
    Apps::LaunchGame(*runtime,
                     {.backend = settings.backend.value_or("http://localhost"), .isDebugMode = settings.debug},
                     network->PartnerKey(settings));
}

Phone::~Phone() = default;

void Phone::Step() {
    // A real server needs real time, or its answers would all come too late.
    if (network->IsReal() && Http::InFlight() > 0) SystemClock().Sleep(frameTime);
    clock.Sleep(frameTime);
    // A device that shows a picture every frame time gives the display that long to draw the last one; without the
    // wait, frames would come faster than any picture could be drawn, and be left undrawn.
    if (drawn)
        while (display->IsBusy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    // And it gives the threads that read assets and write files that long as well, which here is for as long as they
    // take, so that a read or a write ends in the next frame however busy the machine is, and the game is the same for
    // the same seed.
    Assets::FinishReading();
    FileWriter::Wait();
    const auto start = std::chrono::steady_clock::now();
    if (drawn)
        runtime->Frame(frameTime);
    else
        runtime->Simulate(frameTime);
    if (onFrame) onFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    if (!Application::IsQuitRequested()) return;
    Quit();
    throw std::runtime_error("the game has quit");
}

bool Phone::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = Uptime() + seconds - frameTime / 2;
    while (!condition()) {
        if (Uptime() > deadline) return false;
        Step();
    }
    return true;
}

void Phone::Touch(const PointerEvent& event) {
    Input::Get().Post(event);
    Step();
}

void Phone::Tap(Vec2 point) {
    Touch({PointerEvent::Kind::Press, point});
    Touch({PointerEvent::Kind::Release, point});
}

void Phone::Drag(Vec2 from, Vec2 to) {
    constexpr double DragTime = 0.25;
    const int steps = static_cast<int>(std::ceil(DragTime / frameTime));
    Touch({PointerEvent::Kind::Press, from});
    for (int step = 1; step <= steps; ++step) Touch({PointerEvent::Kind::Move, glm::mix(from, to, 1.f * step / steps)});
    Touch({PointerEvent::Kind::Release, to});
}

void Phone::SetFocus(bool hasFocus) {
    runtime->SetFocus(hasFocus);
}

void Phone::SetOnline(bool online) {
    network->online = online;
}

bool Phone::Inject(const Backend::Fault& fault) {
    if (network->handler) network->handler->Inject(fault);
    return network->handler.has_value();
}

void Phone::ClearFaults() {
    if (network->handler) network->handler->ClearFaults();
    SetLatency(0);
}

void Phone::SetLatency(double seconds) {
    if (network->direct) network->direct->SetLatency(seconds);
}

void Phone::SaveScreenshot(const std::filesystem::path& file) {
    runtime->Screenshot().SavePng(file);
}

} // namespace Playtest
