#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Tracked.h"
#include "Engine/Tasks/Task.h"
#include "Services/IOfferwall.h"
#include "Services/Local/PartnerLink.h"

#include <set>
#include <string>

namespace Services {

class LocalSheet;

/// An offerwall with one sample offer, drawn from a template whose root is named "Offerwall", with the buttons "Offer"
/// and "Close". Taking the offer reports it to the back-end as the network's server would.
class LocalOfferwall final : public IOfferwall, public Engine::Tracked {
public:
    /// The network is the back-end's name for it, such as "fyber".
    LocalOfferwall(std::string network, std::string wallTemplate, PartnerLink partner)
        : network(std::move(network)), wallTemplate(std::move(wallTemplate)), partner(std::move(partner)) {}

    void Start(const std::string& appKey, const std::string& userId) override;
    bool IsConnected() const override { return connected; }
    void SetUserSegment(int segment) override { this->segment = segment; }
    void Request(const std::string& placement) override;
    void Show(const std::string& placement, const std::map<std::string, std::string>& customParameters,
              bool closeOnRedirect) override;

    /// Whether a request finds the offer. Without it, the wall is empty.
    bool hasContent = true;

private:
    Engine::Task<> Connect(std::string appKey, std::string userId);
    Engine::Task<> Answer(bool hasContent);
    Engine::Task<> Open(std::string gamePackageId);
    Engine::Task<> FailToShow(std::string error);
    Engine::Task<> TakeOffer(Engine::Ref<LocalSheet> sheet, std::string gamePackageId);
    void OnButton(const std::string& name);

    std::string network;
    std::string wallTemplate;
    PartnerLink partner;
    bool connected = false;
    std::string userId;
    int segment = -1;
    Engine::Ref<LocalSheet> sheet;
    std::string gamePackageId;
    /// The offers whose last report got no answer that could be read.
    std::set<std::string> offersUnanswered;
};

} // namespace Services
