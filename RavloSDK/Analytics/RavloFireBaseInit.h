#pragma once

#include "Engine/Scene/Component.h"
#include "RavloSDK/Analytics/FirebaseEventData.h"
#include "RavloSDK/Namespace.h"
#include "Services/IAnalytics.h"

#include <chrono>
#include <queue>

namespace Ravlo {

/// Gets the analytics platform ready, and keeps the events that come before it is.
class RavloFireBaseInit final : public Component {
public:
    static Ref<RavloFireBaseInit> Instance();
    static void LoadHook();

    bool IsFirebaseInitialized() const { return m_App.has_value(); }

    /// Tries until it succeeds, and then logs the queued events.
    Task<> InitializeFirebase();

    void AddNotProcessEvent(FirebaseEventData eventData) { notProcessedEventNames.push(std::move(eventData)); }
    void LogNotProcessEvent();

private:
    static constexpr std::chrono::milliseconds DefaultAwaitDuration{3000};

    void OnCreate() override;
    void OnStart() override;

    std::optional<Services::AnalyticsApp> m_App;
    std::queue<FirebaseEventData> notProcessedEventNames;
};

} // namespace Ravlo
