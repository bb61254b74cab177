#pragma once

#include "Engine/Core/JsonNode.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Namespace.h"

#include <map>

namespace Ravlo {

/// The seconds that the player must wait before the next rewarded ad of each kind. The back-end sets them, and they
/// count down here in real time.
class AdCooldownHelper final : public Tracked {
public:
    /// What the back-end calls a type of cooldown in this app.
    static std::string KeyOf(std::string_view type);

    /// Takes over the members of an "adsCountdown" object, and keeps the other entries. Throws at a member that is no
    /// integer.
    void AssignData(const JsonNode& adCountDownInfo);

    /// -1 for a key that the back-end has never sent.
    int GetCooldown(std::string_view key) const;

private:
    void StartCooldownUpdate();
    Task<> UpdateCooldownsAsync();

    std::map<std::string, int, std::less<>> coolDownData;
    Task<> updateTask;
};

} // namespace Ravlo
