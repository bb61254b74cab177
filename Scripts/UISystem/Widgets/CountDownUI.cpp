/*
 * Turns a remaining wait into a yes or no for the owner and a ticking label. CheckCanWatchAd reads
 * the wait, signals the answer and, while the ad is blocked, runs CountDown until it can signal
 * true. Local mode measures the wait from a timestamp that SaveWatchTime stores; the other mode
 * asks the SDK, under the same fileName. An owner has to connect to the signal before the check,
 * because the first answer is sent during it.
 */
#include "Scripts/UISystem/Widgets/CountDownUI.h"

#include "Engine/Core/Time.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Scripts/Extensions/DateTimeExtensions.h"
#include "Scripts/SaveGame/SaveLoadManager.h"

#include <fmt/format.h>

namespace Borvane {
namespace {

/// When the ad was last watched, as Unix seconds.
struct DateData {
    static void Describe(TypeBuilder<DateData>& type) { type.Field("timeStamp", &DateData::timeStamp); }

    std::int64_t timeStamp = 0;
};

std::int64_t UnixNow() {
    return DateTimeExtensions::ToTimeStamp(Time::UtcNow());
}

} // namespace

void CountDownUI::Describe(TypeBuilder<CountDownUI>& type) {
    type.Field("fileName", &CountDownUI::fileName)
        .Field("_adCountdown", &CountDownUI::_adCountdown)
        .Field("_isUseLocal", &CountDownUI::_isUseLocal)
        .Field("adCooldown", &CountDownUI::adCooldown)
        .Field("timeToCountdown", &CountDownUI::timeToCountdown)
        .Method("SaveWatchTime", &CountDownUI::SaveWatchTime);
}

// While the ad is blocked, this task lasts as long as the count-down it awaits.
Task<> CountDownUI::CheckCanWatchAd() {
    // Two count-downs at once would tick the label twice a second.
    countdown.Cancel();
    timeToCountdown = RemainingSeconds();
    const bool canWatch = timeToCountdown <= 0;
    if (_adCountdown) _adCountdown->Object().SetActive(!canWatch);
    _onWatchedAd(canWatch);
    if (canWatch) co_return;
    countdown = CountDown();
    co_await countdown;
}

std::int64_t CountDownUI::RemainingSeconds() {
    if (!_isUseLocal) return Ravlo::RavloSupport::GetAdCountDownInfo(fileName);
    const std::optional<DateData> watched = SaveLoadManager::Load<DateData>(fileName);
    // No file and a zero stamp both count as never watched, so the ad is free.
    if (!watched || watched->timeStamp == 0) {
        Log::Info("Don't Have watch data");
        return 0;
    }
    // With adCooldown at 600 and an ad watched 100 seconds ago, 500 seconds remain. After 600
    // seconds or more the difference is no longer positive and the wait is 0.
    const std::int64_t remain = adCooldown - (UnixNow() - watched->timeStamp);
    if (remain > 0) {
        Log::Info("Still got {0} left", remain);
        return remain;
    }
    Log::Info("Can Watch Ads.");
    return 0;
}

Task<> CountDownUI::CountDown() {
    if (_isUseLocal) {
        // Counts in memory without reading the file again, whereas the SDK branch asks afresh each
        // second and so follows a wait that changes.
        while (timeToCountdown > 0) {
            ShowRemaining(timeToCountdown);
            co_await Seconds(1);
            --timeToCountdown;
        }
        _onWatchedAd(true);
    } else {
        while ((timeToCountdown = Ravlo::RavloSupport::GetAdCountDownInfo(fileName)) > 0) {
            ShowRemaining(timeToCountdown);
            co_await Seconds(1);
        }
    }
    if (_adCountdown) _adCountdown->Object().SetActive(false);
    _onWatchedAd(true);
}

void CountDownUI::ShowRemaining(std::int64_t seconds) {
    if (_adCountdown) _adCountdown->text = ConvertSecondsToTime(seconds);
}

void CountDownUI::SaveWatchTime() {
    SaveLoadManager::Save(DateData{UnixNow()}, fileName);
}

// 3725 seconds give 01:02:05. Hours do not roll over into days, so 360000 seconds give 100:00:00.
std::string CountDownUI::ConvertSecondsToTime(std::int64_t totalSeconds) {
    return fmt::format("{:02}:{:02}:{:02}", totalSeconds / 3600, totalSeconds % 3600 / 60, totalSeconds % 60);
}

} // namespace Borvane
