#pragma once

#include "Services/IAnalytics.h"

namespace Ravlo {

/// Logs analytics events. Those that come before the platform is ready wait in a queue.
class RavloAnalytics {
public:
    void LogEvent(std::string name) const;
    void LogEvent(std::string name, std::string parameterName, std::string parameterValue) const;
    void LogEvent(std::string name, std::string parameterName, double parameterValue) const;
    void LogEvent(std::string name, std::string parameterName, std::int64_t parameterValue) const;
    void LogEvent(std::string name, std::string parameterName, int parameterValue) const;

    /// Sent at once, ready or not.
    void LogEvent(const std::string& name, const std::vector<Services::AnalyticsParameter>& parameters) const;

    /// Likewise. The revenue is in millionths of the currency's unit.
    void LogEventAdRevenue(double revenue, const std::string& currency, const std::string& ad_type) const;
};

} // namespace Ravlo
