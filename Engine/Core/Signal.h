#pragma once

#include "Engine/Core/Callback.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// A list of handlers, called in the order in which they were added. While it fires, a handler that is removed is no
/// longer called, one that is added waits for the next time, and the signal itself may be destroyed.
template <class... Args>
class Signal {
public:
    using Handler = Callback<Args...>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void operator+=(Handler handler) {
        std::erase_if(slots, [](const auto& slot) { return !*slot; });
        if (handler) slots.push_back(std::make_shared<Handler>(std::move(handler)));
    }

    /// Removes the first handler that equals this one.
    void operator-=(const Handler& handler) {
        const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return *slot == handler; });
        if (found == slots.end()) return;
        **found = nullptr;
        slots.erase(found);
    }

    void Clear() {
        for (const auto& slot : slots) *slot = nullptr;
        slots.clear();
    }

    bool HasHandlers() const {
        return std::ranges::any_of(slots, [](const auto& slot) { return static_cast<bool>(*slot); });
    }

    void operator()(Args... args) const {
        for (const auto& slot : std::vector(slots)) (*slot)(args...);
    }

private:
    std::vector<std::shared_ptr<Handler>> slots;
};

} // namespace Engine
