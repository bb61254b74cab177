#pragma once

namespace Engine {

class Clock;
class Display;
class Runtime;

/// Runs frames at the application's frame rate, with the display's events as their input, until the window is closed,
/// the process is asked to end or Application::Quit is called. Then it quits the Runtime.
void RunInWindow(Runtime& runtime, Display& display, Clock& clock);

} // namespace Engine
