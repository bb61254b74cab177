#include "Services/Local/LocalAnalytics.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Tasks/Wait.h"

#include <utility>

namespace Services {

using namespace Engine;
namespace fs = std::filesystem;

Task<DependencyStatus> LocalAnalytics::CheckAndFixDependencies() {
    co_await NextFrame();
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    co_return error ? DependencyStatus::Unavailable : DependencyStatus::Available;
}

std::optional<AnalyticsApp> LocalAnalytics::DefaultApp() {
    return AnalyticsApp{Application::Identifier()};
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    JsonObject values;
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { values.Add(parameter.name, value); }, parameter.value);

    JsonObject event;
    event.Add("time", Time::UtcNow().time_since_epoch().count()).Add("event", name).Add("parameters", values);
    if (!Append(event.Text() + '\n') && !std::exchange(hasWarned, true))
        Log::Warning("Analytics events are being lost: cannot write {}", file.string());
}

bool LocalAnalytics::Append(const std::string& line) const {
    if (line.size() > sizeLimit) return false;

    std::error_code error;
    if (const std::uintmax_t size = fs::file_size(file, error); !error && size + line.size() > sizeLimit) {
        fs::rename(file, fs::path(file).replace_extension(".old.jsonl"), error);
        if (error) return false;
    }
    try {
        Files::Append(file, line);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace Services
