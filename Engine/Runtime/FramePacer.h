#pragma once

namespace Engine {

class Clock;

/// Keeps frames evenly spaced, by sleeping where the display does not hold them back by itself.
class FramePacer {
public:
    /// The refresh rate is 0 when it is not known.
    FramePacer(Clock& clock, int refreshRate);

    /// Waits for the next frame's turn, and gives the time that it is to take as elapsed.
    double AwaitFrame(int targetRate);

private:
    double Period(int targetRate) const;

    Clock& clock;
    int refreshRate;
    double due;
    /// The clock's time that frames have accounted for.
    double accounted;
};

} // namespace Engine
