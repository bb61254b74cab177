/*
 * Keeps one persistent component that readies the analytics platform and then sends the events
 * that queued up meanwhile. LoadHook creates it, OnCreate registers it as the instance, and
 * OnStart starts the loop that tries until the platform hands over its app.
 */
#include "RavloSDK/Analytics/RavloFireBaseInit.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Wait.h"

namespace Ravlo {

using Services::DependencyStatus;

Ref<RavloFireBaseInit> RavloFireBaseInit::Instance() {
    return Static<Ref<RavloFireBaseInit>>();
}

void RavloFireBaseInit::LoadHook() {
    SceneObject::Create("Ravlo Analytics").AddComponent<RavloFireBaseInit>();
}

void RavloFireBaseInit::OnCreate() {
    // The first component stays the instance; a later one destroys its own object and leaves the
    // queue of the first alone.
    if (Instance()) return Object().Destroy();
    Static<Ref<RavloFireBaseInit>>() = this;
    Object().MakePersistent();
}

void RavloFireBaseInit::OnStart() {
    InitializeFirebase().Forget();
}

Task<> RavloFireBaseInit::InitializeFirebase() {
    auto& platform = Service<Services::IAnalytics>();
    while (!IsFirebaseInitialized()) {
        const DependencyStatus status = co_await platform.CheckAndFixDependencies();
        if (status == DependencyStatus::Available)
            m_App = platform.DefaultApp();
        else
            Log::Error("Firebase initialization failed: {}", EnumName(status));

        if (IsFirebaseInitialized()) {
            Log::Info("Firebase Initialized Successfully");
            LogNotProcessEvent();
        } else {
            // The pause is 3000 ms, passed as 3.0 seconds of real time.
            co_await RealSeconds(std::chrono::duration<double>(DefaultAwaitDuration).count());
        }
    }
}

void RavloFireBaseInit::LogNotProcessEvent() {
    // Each event is popped after it was sent, so they go out in the order in which they came.
    for (; IsFirebaseInitialized() && !notProcessedEventNames.empty(); notProcessedEventNames.pop())
        notProcessedEventNames.front().Send();
}

} // namespace Ravlo
