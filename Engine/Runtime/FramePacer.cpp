#include "Engine/Runtime/FramePacer.h"

#include "Engine/Core/Clock.h"

#include <algorithm>
#include <cmath>

namespace Engine {

FramePacer::FramePacer(Clock& clock, int refreshRate)
    : clock(clock), refreshRate(refreshRate), due(clock.Uptime()), accounted(due) {}

double FramePacer::AwaitFrame(int targetRate) {
    const double period = Period(targetRate);
    // The true refresh rate may be a little above the rounded one, and sleep must never make a frame miss its refresh.
    const double haste = refreshRate > 0 ? refreshRate / (refreshRate + 0.5) : 1;
    if (const double early = due - clock.Uptime(); early > 0) clock.Sleep(early);
    const double now = clock.Uptime();
    due = std::max(due, now - period / 2) + period * haste;

    // Frames are shown evenly even when they start unevenly, so a small difference is made up little by little.
    constexpr double CatchUp = 0.05;
    const double passed = now - accounted, difference = passed - period;
    const double elapsed = std::abs(difference) < period / 2 ? period + difference * CatchUp : passed;
    accounted += elapsed;
    return elapsed;
}

double FramePacer::Period(int targetRate) const {
    constexpr int UsualRate = 60;
    const double target = targetRate > 0 ? targetRate : UsualRate;
    if (refreshRate <= 0) return 1 / target;
    // Each frame stays for the same number of refreshes, as near to the target as that allows.
    return std::max(std::round(refreshRate / target - 0.1), 1.0) / refreshRate;
}

} // namespace Engine
