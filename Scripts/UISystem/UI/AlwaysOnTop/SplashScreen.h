#pragma once

#include "Engine/UI/Slider.h"
#include "Scripts/Utilities/SingletonComponent.h"

namespace Borvane {

/// The cover while the game starts. Its bar eases after the start-up chain and the content downloaded, and the chain
/// waits for it to be full.
class SplashScreen final : public SingletonComponent<SplashScreen> {
public:
    static void Describe(TypeBuilder<SplashScreen>& type);

    void ActiveSplashScreen();
    bool IsLoadingFinished() const;
    /// Takes the cover away, and puts the banner at the bottom.
    void DeactiveSplashScreen();

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Ends with the splash: a login that comes after it has gone leaves the banner of what is on screen then.
    Routine ShowLoggedInBanner();

    Ref<Slider> _loadingProgress;
};

} // namespace Borvane
