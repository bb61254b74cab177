/*
 * Reads the UTC clock, converts between clock readings and Unix timestamps, and turns lengths of
 * time into text. Readings of the present go through GetCurrentTime, and both text functions share
 * WholeSeconds for their rounding. Nothing here keeps state.
 */
#include "Scripts/Utilities/TimeUtilities.h"

#include "Engine/Tasks/Wait.h"
#include "Scripts/Extensions/DateTimeExtensions.h"

#include <fmt/format.h>

#include <cmath>

namespace Borvane::Utilities {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

/// Rounded up. What is negative or not a number counts as none.
std::chrono::seconds WholeSeconds(double seconds) {
    // The cap keeps llround within 64 bits. The test against 0 comes first, so NaN never reaches
    // it.
    constexpr double Most = 1e18;
    return std::chrono::seconds(seconds > 0 ? std::llround(std::ceil(std::min(seconds, Most))) : 0);
}

} // namespace

DateTime GetCurrentTime() {
    return Time::UtcNow();
}

DateTime GetCurrentDate() {
    return std::chrono::floor<days>(GetCurrentTime());
}

std::int64_t GetUnixTimestamp() {
    return GetCurrentTime().time_since_epoch().count();
}

DateTime UnixTimestampToDateTime(std::int64_t milliseconds) {
    return DateTime(TimeSpan(milliseconds));
}

TimeSpan GetTimestampDeltaTime(std::int64_t start, std::int64_t end) {
    return UnixTimestampToDateTime(end) - UnixTimestampToDateTime(start);
}

bool IsNewDay(DateTime current, DateTime compare) {
    // floor rounds towards the past, so dates before 1970 compare rightly too.
    return std::chrono::floor<days>(current) > std::chrono::floor<days>(compare);
}

TimeSpan TimeToNewDay() {
    // Read once, so that both uses agree. At midnight exactly the answer is a full day, never
    // zero.
    const DateTime now = GetCurrentTime();
    return std::chrono::floor<days>(now) + days(1) - now;
}

double GetCurrentTimeMillisecond() {
    constexpr std::chrono::sys_days Earliest = 1y / 1 / 1;
    return static_cast<double>((GetCurrentTime() - Earliest).count());
}

double GetCurrentTimeSecond() {
    return GetCurrentTimeMillisecond() / 1000;
}

// Takes seconds, unlike UnixTimestampToDateTime, which takes milliseconds.
DateTime FromEpochTime(std::int64_t seconds) {
    return DateTime(std::chrono::seconds(seconds));
}

std::int64_t ToEpochTime(DateTime time) {
    return DateTimeExtensions::ToTimeStamp(time);
}

std::string TimeFormat(float seconds) {
    // Hours do not wrap at a day: 90000 seconds give "25:00:00".
    const std::chrono::hh_mm_ss time(WholeSeconds(seconds));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string SecondsToTimeAgo(double seconds, bool isShort) {
    static constexpr std::pair<std::chrono::seconds, std::string_view> Units[] = {
        {days(365), "y"}, {days(30), "mo"}, {24h, "d"}, {1h, "h"}, {1min, "m"}, {1s, "s"}};

    std::chrono::seconds rest = WholeSeconds(seconds);
    std::vector<std::string> parts;
    for (const auto& [length, symbol] : Units) {
        // Skips leading units that are too long, except seconds, so 0 gives "0s". Once a part
        // stands, zeros stay: 86405 seconds give "1d 0h 0m", or "1d 0h" when short.
        if (parts.empty() && rest < length && length > 1s) continue;
        parts.push_back(fmt::format("{}{}", rest / length, symbol));
        if (parts.size() == (isShort ? 2 : 3)) break;
        rest %= length;
    }
    return fmt::to_string(fmt::join(parts, " "));
}

Task<> CRDelayFunction(float time, Callback<> callback) {
    co_await Seconds(time);
    callback();
}

} // namespace Borvane::Utilities
