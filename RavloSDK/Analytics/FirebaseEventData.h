#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Ravlo {

enum class EventParamType { Int, Long, Double, String, None };

/// An analytics event with one parameter or none.
struct FirebaseEventData {
    EventParamType ParamType() const { return static_cast<EventParamType>(ParameterValue.index()); }

    /// Hands it to the platform.
    void Send() const;

    std::string Name;
    std::string ParameterName;
    /// In the order of EventParamType.
    std::variant<int, std::int64_t, double, std::string, std::monostate> ParameterValue = std::monostate();
};

} // namespace Ravlo
