#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Raycaster.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// A popup of the SDK's own that offers a rewarded interstitial. It only shows itself and raises its class's events;
/// the ads component runs the ad. Each class has one popup object, made on first use and kept.
class AdsOfferPopup : public Component {
public:
    static void Describe(TypeBuilder<AdsOfferPopup>& type);

    /// What each class of popup shares.
    struct Shared {
        Ref<AdsOfferPopup> instance;
        bool isShowing = false;
        Signal<> OnOpen;
        Signal<> OnClose;
        Signal<> OnGetReward;
    };

    void Show();
    void Close();
    void GetButtonClicked();
    Ref<Engine::Raycaster> Raycaster();

    int _priority = 999;
    Ref<Button> _closeButton;
    Ref<Button> _getButton;
    Ref<Label> _rewardText;
    Ref<Animator> _animator;

protected:
    virtual Shared& Statics() const = 0;
    /// The offer, with "{0}" for the reward.
    virtual std::string_view Content() const = 0;

    /// Shows the popup of the class, made from the lowest-priority of its templates on first use.
    template <class Popup>
    static void OpenPopup(std::string_view templates);

    void OnCreate() override;

    bool _isOpen = false;

private:
    static Ref<AdsOfferPopup> CreateFrom(std::string_view templates);

    Ref<Engine::Raycaster> _raycaster;
};

template <class Popup>
void AdsOfferPopup::OpenPopup(std::string_view templates) {
    Shared& shared = Popup::SharedState();
    if (shared.isShowing) return;
    if (!shared.instance) CreateFrom(templates);
    if (shared.instance) shared.instance->Show();
}

} // namespace Ravlo
