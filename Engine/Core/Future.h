#pragma once

#include <chrono>
#include <future>

namespace Engine {

/// Whether what the future stands for is there, without waiting for it. The future must stand for something.
template <class Future>
bool IsDone(const Future& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace Engine
