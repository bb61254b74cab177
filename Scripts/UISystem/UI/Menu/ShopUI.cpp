/*
 * Shows the coin and diamond balances, offers ads and offerwalls, and trades diamonds for coins.
 * Init fills the labels, offerwall buttons and exchange rows; Show then asks both countdowns
 * whether an ad may be watched, and their answers arrive through OnWatchedAd to switch the ad
 * buttons. The balances live in GameSave, so a button's handler changes the save or reloads the
 * account and leaves the counters to the CoinChanged and DiamondChanged listeners, which are
 * registered only while the screen is enabled.
 */
#include "Scripts/UISystem/UI/Menu/ShopUI.h"

#include "Scripts/Config/GlobalInfo.h"
#include "Scripts/EventSystem/EventDispatcherExtension.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/Widgets/CountDownUI.h"
#include "Scripts/UISystem/Widgets/ShopExchangeItem.h"

#include <fmt/core.h>

namespace Borvane {
namespace {

// Each key is used twice, as a countdown's file name and as an argument of ShowAdsReward. The two
// uses have to agree, or a button would follow another cooldown than its ad.
constexpr const char* CoinCooldown = "shopCoinRewardCD";
constexpr const char* DiamondCooldown = "shopGemRewardCD";

// The push is not awaited, so the caller goes on while the dialog is open. Returning void lets a
// coroutine show a message and end in one co_return.
void Notify(std::string text) {
    CanvasManager::Push(GameManager::I().GetUIString(eUIID::NotifyDialog), {std::move(text)}).Forget();
}

void Write(Label& label, int value) {
    label.text = fmt::format("{0}", value);
}

} // namespace

void ShopUI::Describe(TypeBuilder<ShopUI>& type) {
    type.Extends<StandardScreen>()
        .Field("coinText", &ShopUI::coinText)
        .Field("diamondText", &ShopUI::diamondText)
        .Field("buttonTapJoy", &ShopUI::buttonTapJoy)
        .Field("buttonFyber", &ShopUI::buttonFyber)
        .Field("buttonFreeDiamondAds", &ShopUI::buttonFreeDiamondAds)
        .Field("textFreeDiamondAds", &ShopUI::textFreeDiamondAds)
        .Field("_diamondAdsCountdown", &ShopUI::_diamondAdsCountdown)
        .Field("buttonFreeCoin", &ShopUI::buttonFreeCoin)
        .Field("coinTextGroup", &ShopUI::coinTextGroup)
        .Field("coinAdsText", &ShopUI::coinAdsText)
        .Field("_coinAdsCountdown", &ShopUI::_coinAdsCountdown)
        .Field("exchangeItems", &ShopUI::exchangeItems)
        .Method("OnClickButtonCoinAds", &ShopUI::OnClickButtonCoinAds)
        .Method("OnClickButtonDiamondAds", &ShopUI::OnClickButtonDiamondAds)
        .Method("OnClickButtonTapJoy", &ShopUI::OnClickButtonTapJoy)
        .Method("OnClickButtonFyber", &ShopUI::OnClickButtonFyber);
}

// Lifetime

void ShopUI::OnCreate() {
    _diamondAdsCountdown->OnWatchedAd() += {this, &ShopUI::OnDiamondAdWatched};
    _coinAdsCountdown->OnWatchedAd() += {this, &ShopUI::OnCoinAdWatched};
}

void ShopUI::OnDestroy() {
    // The widgets can be gone before the screen is, hence the checks.
    if (_diamondAdsCountdown) _diamondAdsCountdown->OnWatchedAd().Clear();
    if (_coinAdsCountdown) _coinAdsCountdown->OnWatchedAd().Clear();
}

void ShopUI::OnEnable() {
    RegisterListener(EventID::CoinChanged, {this, &ShopUI::OnCoinChanged});
    RegisterListener(EventID::DiamondChanged, {this, &ShopUI::OnDiamondChanged});
}

void ShopUI::OnDisable() {
    RemoveListener(EventID::CoinChanged, {this, &ShopUI::OnCoinChanged});
    RemoveListener(EventID::DiamondChanged, {this, &ShopUI::OnDiamondChanged});
}

void ShopUI::OnCoinChanged(Component& /*sender*/, const EventParam& /*param*/) {
    // The event's payload is ignored; the save is read instead, as LoadHUD does.
    Write(*coinText, GameSave::I().Coin());
}

void ShopUI::OnDiamondChanged(Component& /*sender*/, const EventParam& /*param*/) {
    Write(*diamondText, GameSave::I().Diamond());
}

// The screen

Task<> ShopUI::Init(Parameters parameters) {
    // Read before the parameters are moved into the base Init below.
    closeCallback = parameters.Optional<Callback<>>(0);
    ReloadShopUI();
    co_await StandardScreen::Init(std::move(parameters));
}

Task<> ShopUI::Show() {
    // The name has to be in place before CheckCanWatchAd runs. A name that the widget already
    // carries is kept.
    if (_diamondAdsCountdown->fileName.empty()) _diamondAdsCountdown->fileName = DiamondCooldown;
    if (_coinAdsCountdown->fileName.empty()) _coinAdsCountdown->fileName = CoinCooldown;
    _coinAdsCountdown->CheckCanWatchAd().Forget();
    _diamondAdsCountdown->CheckCanWatchAd().Forget();
    co_await StandardScreen::Show();
}

void ShopUI::ReloadShopUI() {
    LoadHUD();
    buttonTapJoy->SetActive(GameManager::I().HasTapJoy());
    buttonFyber->SetActive(GameManager::I().HasFyber());
    LoadFreeCoin();
    LoadExchangeItem();
}

void ShopUI::LoadHUD() {
    Write(*coinText, GameSave::I().Coin());
    Write(*diamondText, GameSave::I().Diamond());
}

void ShopUI::LoadFreeCoin() {
    Write(*coinAdsText, GlobalInfo::CoinAdsReward);
}

void ShopUI::LoadExchangeItem() {
    const std::vector<ExchangeCurrencyData>& offers = DataTableManager::ExchangeCurrencyConfig().records;
    // Surplus rows go from the back, so an erase never shifts a row still to be visited. With 5
    // rows and 3 offers, indices 4 and 3 are removed and 0 to 2 stay. The index is signed, so with
    // no offers at all the loop can run past 0 and stop at -1.
    for (auto index = std::ssize(exchangeItems) - 1; index >= std::ssize(offers); --index) {
        if (exchangeItems[index]) exchangeItems[index]->Object().Destroy();
        exchangeItems.erase(exchangeItems.begin() + index);
    }
    for (std::size_t index = 0; index < std::min(offers.size(), exchangeItems.size()); ++index)
        exchangeItems[index]->DoInitialize(offers[index], {this, &ShopUI::OnClickButtonExchange});
}

void ShopUI::OnCoinAdWatched(bool canWatch) {
    buttonFreeCoin->interactable = canWatch;
    coinTextGroup->SetActive(canWatch);
}

void ShopUI::OnDiamondAdWatched(bool canWatch) {
    buttonFreeDiamondAds->interactable = canWatch;
    textFreeDiamondAds->Object().SetActive(canWatch);
}

// The buttons

Task<> ShopUI::OnClickButtonCoinAds() {
    if (!co_await GameManager::I().ShowAdsReward(Ravlo::RewardAdsPosition::Normal, CoinCooldown, "Shop Free Coin",
                                                 "")) {
        Notify("No free coin ads left today!");
        co_return;
    }
    co_await GameManager::RefreshUser();
    // Added after the reload, so that the reward lands on the reloaded balance. It is the same
    // amount that LoadFreeCoin prints on the button.
    GameSave::I().EarnCoin(GlobalInfo::CoinAdsReward);
    _coinAdsCountdown->CheckCanWatchAd().Forget();
}

Task<> ShopUI::OnClickButtonDiamondAds() {
    if (!co_await GameManager::I().ShowAdsReward(Ravlo::RewardAdsPosition::Shop, DiamondCooldown, "Get Diamond", "")) {
        Notify("No free gem ads left today!");
        co_return;
    }
    // The back-end pays these diamonds, and the reload of the account brings them to the counter.
    co_await GameManager::RefreshUser();
    _diamondAdsCountdown->CheckCanWatchAd().Forget();
}

Task<> ShopUI::OnClickButtonTapJoy() {
    co_await GameManager::I().ShowTapJoy();
}

Task<> ShopUI::OnClickButtonFyber() {
    co_await GameManager::I().ShowFyber();
}

void ShopUI::OnClickButtonExchange(const ExchangeCurrencyData& data) {
    if (GameSave::I().DiamondSpendPending()) return;
    Exchange(data).Forget();
}

// Takes the offer by value, because the coroutine can outlast the reference that the tap handed
// over.
Task<> ShopUI::Exchange(ExchangeCurrencyData data) {
    // The diamond price is the key, and the coins must agree as well. A row that shows 500 coins
    // for 10 diamonds is refused if the table gives 400 for 10.
    const ExchangeCurrencyData* found = DataTableManager::ExchangeCurrencyConfig().GetRecord(data.fromDiamond);
    if (!found || found->toCoin != data.toCoin) co_return Notify("This exchange data is not valid!");
    // A copy keeps the amounts fixed across the wait for the server.
    const ExchangeCurrencyData offer = *found;
    GameSave& save = GameSave::I();
    if (save.Diamond() < offer.fromDiamond) co_return Notify("Not enough diamond!");

    if (!co_await save.SpendDiamond(offer.fromDiamond))
        co_return Notify(std::string(GlobalInfo::SomethingWentWrongText));
    GameSave::I().EarnCoin(offer.toCoin);
}

} // namespace Borvane
