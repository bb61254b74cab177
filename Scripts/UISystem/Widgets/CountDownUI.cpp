#include "Scripts/UISystem/Widgets/CountDownUI.h"

// PLACEHOLDER: replaced by the widget's implementation.
namespace Borvane {

void CountDownUI::Describe(TypeBuilder<CountDownUI>& type) {
    type.Field("fileName", &CountDownUI::fileName)
        .Field("_adCountdown", &CountDownUI::_adCountdown)
        .Field("_isUseLocal", &CountDownUI::_isUseLocal)
        .Field("adCooldown", &CountDownUI::adCooldown)
        .Field("timeToCountdown", &CountDownUI::timeToCountdown);
}
Task<> CountDownUI::CheckCanWatchAd() {
    _onWatchedAd(true);
    co_return;
}
void CountDownUI::SaveWatchTime() {}
std::string CountDownUI::ConvertSecondsToTime(std::int64_t) {
    return {};
}

} // namespace Borvane
