#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Clock.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Namespace.h"

#include <string>

// Dates and times are in UTC, and timestamps are Unix milliseconds.
namespace Borvane::Utilities {

using TimeSpan = std::chrono::milliseconds;

DateTime GetCurrentTime();
/// Today at midnight.
DateTime GetCurrentDate();
std::int64_t GetUnixTimestamp();
DateTime UnixTimestampToDateTime(std::int64_t milliseconds);
TimeSpan GetTimestampDeltaTime(std::int64_t start, std::int64_t end);

/// Whether `current` lies on a later date than `compare`.
bool IsNewDay(DateTime current, DateTime compare);
TimeSpan TimeToNewDay();

/// Since the start of the year 1.
double GetCurrentTimeMillisecond();
double GetCurrentTimeSecond();

DateTime FromEpochTime(std::int64_t seconds);
std::int64_t ToEpochTime(DateTime time);

/// "01:02:03". The seconds are rounded up.
std::string TimeFormat(float seconds);
/// "3d 4h", or "3d 4h 5m" when it need not be short. A month counts as 30 days and a year as 365.
std::string SecondsToTimeAgo(double seconds, bool isShort);

/// Calls back after so much game time.
Task<> CRDelayFunction(float time, Callback<> callback);

} // namespace Borvane::Utilities
