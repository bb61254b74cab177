#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Config/ExchangeCurrencyConfig.h"
#include "Scripts/EventSystem/EventDispatcher.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

class CountDownUI;
class ShopExchangeItem;

/// Free coins and diamonds from ads and offerwalls, and the exchange of diamonds for coins. It starts no purchase.
class ShopUI final : public StandardScreen {
public:
    static void Describe(TypeBuilder<ShopUI>& type);

    /// The close action comes first; anything else there leaves none.
    Task<> Init(Parameters parameters) override;
    /// Lets each ad button tell whether its ad may be watched.
    Task<> Show() override;

    Task<> OnClickButtonCoinAds();
    Task<> OnClickButtonDiamondAds();
    Task<> OnClickButtonTapJoy();
    Task<> OnClickButtonFyber();
    /// A row's offer, looked up again in the table. The coins come only once the server has taken the diamonds, and a
    /// tap while a spend waits does nothing.
    void OnClickButtonExchange(const ExchangeCurrencyData& data);

    void OnCoinAdWatched(bool canWatch);
    void OnDiamondAdWatched(bool canWatch);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCoinChanged(Component& sender, const EventParam& param);
    void OnDiamondChanged(Component& sender, const EventParam& param);

    void ReloadShopUI();
    void LoadHUD();
    void LoadFreeCoin();
    void LoadExchangeItem();
    Task<> Exchange(ExchangeCurrencyData data);

    Ref<Label> coinText;
    Ref<Label> diamondText;
    Ref<SceneObject> buttonTapJoy;
    Ref<SceneObject> buttonFyber;
    Ref<Button> buttonFreeDiamondAds;
    Ref<Label> textFreeDiamondAds;
    Ref<CountDownUI> _diamondAdsCountdown;
    Ref<Button> buttonFreeCoin;
    Ref<SceneObject> coinTextGroup;
    Ref<Label> coinAdsText;
    Ref<CountDownUI> _coinAdsCountdown;
    std::vector<Ref<ShopExchangeItem>> exchangeItems;
};

} // namespace Borvane
