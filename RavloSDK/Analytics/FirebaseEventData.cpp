/*
 * Hands the event straight to the analytics service, with no check that the platform is ready;
 * holding an event back is up to the caller.
 */
#include "RavloSDK/Analytics/FirebaseEventData.h"

#include "Engine/Core/Statics.h"
#include "RavloSDK/Namespace.h"
#include "Services/IAnalytics.h"

namespace Ravlo {

void FirebaseEventData::Send() const {
    std::vector<Services::AnalyticsParameter> parameters;
    std::visit(
        [&]<class T>(const T& value) {
            // An event without a parameter goes out with an empty list.
            if constexpr (!std::same_as<T, std::monostate>) parameters.push_back({ParameterName, value});
        },
        ParameterValue);
    Service<Services::IAnalytics>().LogEvent(Name, parameters);
}

} // namespace Ravlo
