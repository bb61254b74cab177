/*
 * Takes turns between waiting for the next frame, passing on the display's events and running the
 * frame.
 */
#include "Engine/Runtime/WindowLoop.h"

#include "Engine/Core/Application.h"
#include "Engine/Platform/Display.h"
#include "Engine/Runtime/FramePacer.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {
namespace {

struct EventHandler {
    void operator()(const PointerEvent& event) const { Input::Get().Post(event); }
    void operator()(FocusEvent event) const { runtime.SetFocus(event.hasFocus); }
    // The frame in progress still runs before the loop ends.
    void operator()(QuitEvent) const { Application::Quit(); }

    Runtime& runtime;
};

} // namespace

void RunInWindow(Runtime& runtime, Display& display, Clock& clock) {
    FramePacer pacer(clock, display.RefreshRate());
    while (!Application::IsQuitRequested()) {
        // The wait comes before the events are read, so that the frame sees input that arrived
        // while it slept.
        const double elapsed = pacer.AwaitFrame(Application::TargetFrameRate());
        while (const auto event = display.NextEvent()) std::visit(EventHandler{runtime}, *event);
        runtime.Frame(elapsed);
    }
    runtime.Quit();
}

} // namespace Engine
