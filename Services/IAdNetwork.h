#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Engine/Render/Sprite.h"

namespace Engine {
class SceneObject;
}

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Services {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// Whether the app is on screen, as the ad network sees it.
enum class AppState { Background, Foreground };

struct AdRequest {
    std::vector<std::string> keywords;
};

/// What an ad earned, in millionths of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// Passed on by the network's server when it reports a finished rewarded view.
struct VerificationOptions {
    std::string userId;
    std::string customData;
};

/// One loaded full-screen ad. Its events come on the main thread, never from inside the call that causes them.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    /// False once it has been shown, or destroyed.
    virtual bool CanShowAd() const = 0;
    /// The reward callback is called only by the rewarded formats, when the view has earned it.
    virtual void Show(Engine::Callback<const AdReward&> onReward = {}) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;
    virtual void SetServerSideVerificationOptions(VerificationOptions options) = 0;

    Engine::Signal<const AdValue&> OnAdPaid;
    Engine::Signal<> OnAdImpressionRecorded;
    Engine::Signal<> OnAdClicked;
    Engine::Signal<> OnAdFullScreenContentOpened;
    Engine::Signal<> OnAdFullScreenContentClosed;
    Engine::Signal<const std::string&> OnAdFullScreenContentFailed;
};

/// A banner on the screen, empty until it has loaded.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(AdRequest request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    Engine::Signal<> OnBannerAdLoaded;
    Engine::Signal<const std::string&> OnBannerAdLoadFailed;
    Engine::Signal<const AdValue&> OnAdPaid;
    Engine::Signal<> OnAdImpressionRecorded;
    Engine::Signal<> OnAdClicked;
    Engine::Signal<> OnAdFullScreenContentOpened;
    Engine::Signal<> OnAdFullScreenContentClosed;
};

/// The parts of a native ad that the app's own view may register, so that a touch on them counts as a click.
enum class NativeAdElement { Headline, AdChoicesLogo, CallToAction, Icon, Advertiser, Body, Store, Price };

/// An ad whose texts and pictures the app lays out itself. Its texts are the advertiser's, to be shown as they stand.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual std::string Headline() const = 0;
    virtual std::string CallToAction() const = 0;
    virtual std::string Advertiser() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string Store() const = 0;
    virtual std::string Price() const = 0;
    /// Below 0 when the ad has none.
    virtual double StarRating() const = 0;
    virtual Engine::Asset<Engine::Sprite> Icon() const = 0;
    virtual Engine::Asset<Engine::Sprite> AdChoicesLogo() const = 0;
    virtual std::vector<Engine::Asset<Engine::Sprite>> Images() const = 0;
    virtual std::string ResponseInfo() const = 0;

    /// False when the network does not take the object. It gives the object a control that takes its touches.
    virtual bool RegisterElement(NativeAdElement element, Engine::SceneObject& object) = 0;
    virtual void Destroy() = 0;

    Engine::Signal<const AdValue&> OnAdPaid;
    Engine::Signal<> OnAdClicked;
};

/// The network that serves ads. Sizes are in density-independent pixels, of which a phone is about 360 wide.
class IAdNetwork {
public:
    using LoadHandler = Engine::Callback<std::shared_ptr<FullScreenAd>, const std::string&>;

    virtual ~IAdNetwork() = default;

    virtual void Initialize(Engine::Callback<> onInitialized) = 0;
    /// Answers later with the ad, or with none and the reason.
    virtual void Load(AdFormat format, std::string unitId, AdRequest request, LoadHandler onLoaded) = 0;
    using NativeLoadHandler = Engine::Callback<std::shared_ptr<NativeAd>, const std::string&>;
    virtual void LoadNative(std::string unitId, AdRequest request, NativeLoadHandler onLoaded) = 0;
    /// The banner is shown at once.
    virtual std::shared_ptr<BannerView> CreateBanner(std::string unitId, Engine::IVec2 size, AdPosition position) = 0;
    /// The size of an adaptive banner that spans the screen's width.
    virtual Engine::IVec2 AnchoredAdaptiveSize() const = 0;
    /// Whether one of the network's ads covers the app.
    virtual bool IsShowingFullScreen() const = 0;

    Engine::Signal<AppState> OnAppStateChanged;
};

} // namespace Services
