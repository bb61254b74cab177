#pragma once

#include <chrono>
#include <functional>

namespace Backend {

using Time = std::chrono::system_clock::time_point;
using Clock = std::function<Time()>;

} // namespace Backend
