#include "RavloSDK/Modules/AdCooldownHelper.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Codec.h"
#include "Engine/Tasks/Wait.h"

namespace Ravlo {

std::string AdCooldownHelper::KeyOf(std::string_view type) {
    return std::string(type) + '_' + Application::Identifier();
}

void AdCooldownHelper::AssignData(const JsonNode& adCountDownInfo) {
    for (const JsonNode& member : adCountDownInfo.Members())
        coolDownData.insert_or_assign(member.Key(), ReadAs<int>(member));
    if (updateTask.IsDone()) StartCooldownUpdate();
}

int AdCooldownHelper::GetCooldown(std::string_view key) const {
    const auto entry = coolDownData.find(key);
    return entry == coolDownData.end() ? -1 : entry->second;
}

void AdCooldownHelper::StartCooldownUpdate() {
    updateTask.Cancel();
    updateTask = UpdateCooldownsAsync();
}

Task<> AdCooldownHelper::UpdateCooldownsAsync() {
    while (std::ranges::any_of(coolDownData, [](const auto& entry) { return entry.second > 0; })) {
        co_await RealSeconds(1);
        for (auto& [key, seconds] : coolDownData)
            if (seconds > 0) --seconds;
    }
}

} // namespace Ravlo
