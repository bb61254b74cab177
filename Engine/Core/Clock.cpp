/*
 * Supplies the time from the system's clocks, or from a start and a simulated uptime.
 */
#include "Engine/Core/Clock.h"

#include <thread>

namespace Engine {

using Duration = std::chrono::duration<double>;

DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

double SystemClock::Uptime() const {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SystemClock::Sleep(double seconds) {
    std::this_thread::sleep_for(Duration(seconds));
}

DateTime SimulatedClock::UtcNow() const {
    // Rounding absorbs floating-point error: ten sleeps of 0.1 add up to slightly under 1, yet
    // count as 1000 ms.
    return start + std::chrono::round<std::chrono::milliseconds>(Duration(uptime));
}

} // namespace Engine
