#pragma once

#include "Services/IAdNetwork.h"
#include "Services/Local/PartnerLink.h"

#include <map>
#include <optional>

namespace Services {

/// An ad network on this machine. It serves sample ads for made-up products, drawn from the templates "Ad" and
/// "AdBanner" and the settings "LocalAds", and reports each finished rewarded view to the back-end as a network's
/// server would.
class LocalAdNetwork final : public IAdNetwork {
public:
    /// What a test makes go wrong, until it says otherwise.
    struct Faults {
        bool loads = false;
        bool shows = false;
    };

    explicit LocalAdNetwork(PartnerLink partners) : partners(std::move(partners)) {}

    void Initialize(Engine::Callback<> onInitialized) override;
    void Load(AdFormat format, std::string unitId, AdRequest request, LoadHandler onLoaded) override;
    void LoadNative(std::string unitId, AdRequest request, NativeLoadHandler onLoaded) override;
    std::shared_ptr<BannerView> CreateBanner(std::string unitId, Engine::IVec2 size, AdPosition position) override;
    Engine::IVec2 AnchoredAdaptiveSize() const override;
    bool IsShowingFullScreen() const override { return showing > 0; }

    void SetFaults(AdFormat format, Faults faults) { this->faults[format] = faults; }
    void SetBannerFaults(bool loads) { bannerFails = loads; }
    void SetNativeFaults(bool loads) { nativeFails = loads; }
    bool NativeFails() const { return nativeFails; }

    /// The ad on screen has been closed, or one was let go while it was.
    void CountClosed();
    void CountOpened();
    bool ShowFails(AdFormat format) const;
    bool LoadFails(AdFormat format) const;
    bool BannerFails() const { return bannerFails; }
    const PartnerLink& Partners() const { return partners; }
    /// A new number for each ad and view of this run.
    int NextSerial() { return ++serial; }

private:
    PartnerLink partners;
    std::map<AdFormat, Faults> faults;
    bool bannerFails = false;
    bool nativeFails = false;
    bool hasHost = false;
    int showing = 0;
    int serial = 0;
};

} // namespace Services
