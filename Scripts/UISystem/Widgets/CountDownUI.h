#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Label.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Sits beside a rewarded-ad button and tells its owner whether that ad may be watched now, counting down the wait.
class CountDownUI final : public Component {
public:
    static void Describe(TypeBuilder<CountDownUI>& type);

    /// Decides, and while the ad is blocked counts down until it is free.
    Task<> CheckCanWatchAd();
    /// True when the ad may be watched.
    Signal<bool>& OnWatchedAd() { return _onWatchedAd; }
    void SaveWatchTime();
    static std::string ConvertSecondsToTime(std::int64_t totalSeconds);

    /// The cooldown key, or in local mode the name of the timestamp file.
    std::string fileName;

private:
    /// The seconds still to wait, or 0 when the ad may be watched now.
    std::int64_t RemainingSeconds();
    Task<> CountDown();
    void ShowRemaining(std::int64_t seconds);

    Ref<Label> _adCountdown;
    bool _isUseLocal = false;
    Signal<bool> _onWatchedAd;
    std::int64_t adCooldown = 600;
    std::int64_t timeToCountdown = 0;
    /// The one count-down that runs, which a new check replaces.
    Task<> countdown;
};

} // namespace Borvane
