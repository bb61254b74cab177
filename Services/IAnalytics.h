#pragma once

#include "Engine/Tasks/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Services {

enum class DependencyStatus { Available, Unavailable };

struct AnalyticsApp {
    std::string name;
};

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// The platform that takes analytics events.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Makes sure that what the platform needs is there, and mends it if it can.
    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// The app under which events are filed, if the platform has made it yet.
    virtual std::optional<AnalyticsApp> DefaultApp() = 0;

    /// Never throws: an event that cannot be kept is lost.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Services
