#pragma once

#include "Engine/Core/Tracked.h"
#include "Services/IAnalytics.h"

#include <filesystem>

namespace Services {

/// Appends each event to "analytics.jsonl", as one line of JSON. A file that is full takes the place of
/// "analytics.old.jsonl", so that the two together never hold more than twice the limit.
class LocalAnalytics final : public IAnalytics, public Engine::Tracked {
public:
    explicit LocalAnalytics(const std::filesystem::path& dataFolder, std::uintmax_t sizeLimit = 512 << 10)
        : file(dataFolder / "analytics.jsonl"), sizeLimit(sizeLimit) {}

    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    std::optional<AnalyticsApp> DefaultApp() override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    bool Append(const std::string& line) const;

    std::filesystem::path file;
    std::uintmax_t sizeLimit;
    bool hasWarned = false;
};

} // namespace Services
