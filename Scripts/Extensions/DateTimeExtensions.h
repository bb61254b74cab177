#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/Namespace.h"

#include <cstdint>

namespace Borvane::DateTimeExtensions {

/// Whole seconds since the Unix epoch, cut towards zero.
inline std::int64_t ToTimeStamp(DateTime dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

} // namespace Borvane::DateTimeExtensions
