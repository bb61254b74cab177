#pragma once

#include <chrono>

namespace Engine {

/// A moment in UTC, counted from the Unix epoch.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// The date and time, which the player can change.
    virtual DateTime UtcNow() const = 0;
    /// Seconds from an arbitrary start. It never goes back.
    virtual double Uptime() const = 0;
    virtual void Sleep(double seconds) = 0;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    double Uptime() const override;
    void Sleep(double seconds) override;
};

/// A clock on which time passes only by sleeping, and then at once.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime start) : start(start) {}

    DateTime UtcNow() const override;
    double Uptime() const override { return uptime; }
    void Sleep(double seconds) override { uptime += seconds; }

    /// Changes the date and time, as a player could.
    void Shift(std::chrono::milliseconds by) { start += by; }

private:
    DateTime start;
    double uptime = 0;
};

} // namespace Engine
