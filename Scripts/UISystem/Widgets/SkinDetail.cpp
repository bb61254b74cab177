/*
 * Fills the panel for one skin and passes its button clicks to callbacks. The skin's unlock
 * condition decides which price, text and button are active, and its requirement string serves as
 * price, ad count or plain text. Reload derives everything from `openingSkin`, the saved coins and
 * the saved ad count, so it must run again whenever one of these changes. The click methods leave
 * the unlocking itself to the callbacks.
 */
#include "Scripts/UISystem/Widgets/SkinDetail.h"

#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/Widgets/SkinPictures.h"
#include "Scripts/Utilities/ParseUtilities.h"

#include <fmt/core.h>

namespace Borvane {

void SkinDetail::Describe(TypeBuilder<SkinDetail>& type) {
    type.Field("skinNameText", &SkinDetail::skinNameText)
        .Field("skinIcon", &SkinDetail::skinIcon)
        .Field("coinObject", &SkinDetail::coinObject)
        .Field("coinText", &SkinDetail::coinText)
        .Field("gemObject", &SkinDetail::gemObject)
        .Field("gemText", &SkinDetail::gemText)
        .Field("conditionObject", &SkinDetail::conditionObject)
        .Field("conditionText", &SkinDetail::conditionText)
        .Field("unlockProgress", &SkinDetail::unlockProgress)
        .Field("progressText", &SkinDetail::progressText)
        .Field("buyButton", &SkinDetail::buyButton)
        .Field("buyButtonMask", &SkinDetail::buyButtonMask)
        .Field("adsButton", &SkinDetail::adsButton)
        .Field("goGachaButton", &SkinDetail::goGachaButton)
        .Field("goDailyButton", &SkinDetail::goDailyButton)
        .Method("OnClickButtonBuy", &SkinDetail::OnClickButtonBuy)
        .Method("OnClickButtonAds", &SkinDetail::OnClickButtonAds)
        .Method("OnClickButtonGacha", &SkinDetail::OnClickButtonGacha)
        .Method("OnClickButtonDailyLogin", &SkinDetail::OnClickButtonDailyLogin);
}

void SkinDetail::DoInitialize(SkinData skin, Callback<> onBuy, Callback<> onAds, Callback<> onGacha,
                              Callback<> onDaily) {
    openingSkin = std::move(skin);
    onClickButtonBuy = std::move(onBuy);
    onClickButtonAds = std::move(onAds);
    onClickButtonGacha = std::move(onGacha);
    onClickButtonDailyLogin = std::move(onDaily);
    // The skin has to be stored before this, since Reload reads only the field.
    Reload();
}

void SkinDetail::Reload() {
    // Without a skin the panel keeps whatever it showed before.
    if (!openingSkin) return;
    const SkinData& skin = *openingSkin;
    const eUnlockCondition condition = skin.unlockCondition;

    skinNameText->text = skin.nameId;
    // Pets have no pictures of their own, and keep the template's.
    if (skin.category != eSkinCategory::Pet) skinIcon->sprite = SkinPictures::Picture(skin);

    // The texts are filled whatever the condition is; the active flags alone decide which of them
    // can be seen.
    coinObject->SetActive(condition == eUnlockCondition::Coin);
    coinText->text = skin.unlockRequire;
    gemObject->SetActive(condition == eUnlockCondition::Gem);
    gemText->text = skin.unlockRequire;
    conditionObject->SetActive(condition != eUnlockCondition::Coin);
    conditionText->text = skin.unlockRequire;

    // Empty when the requirement is not a number, as with a condition that is described in words.
    const std::optional<int> required = Utilities::ParseInt(skin.unlockRequire);
    // Progress needs both an ad condition and a readable count. This also guards the uses of
    // `*required` below. With "5" required and 2 ads watched, the text is "2/5" and the slider
    // stands at 2 of 5; with an unreadable count, the slider is hidden and the raw requirement
    // stays as the text.
    const bool counted = condition == eUnlockCondition::AdsVideo && required;
    unlockProgress->Object().SetActive(counted);
    if (counted) {
        const int watched = GameSave::I().GetWatchAdsCount(skin);
        conditionText->text = "Watch Ads";
        progressText->text = fmt::format("{0}/{1}", watched, *required);
        unlockProgress->maxValue = static_cast<float>(*required);
        unlockProgress->SetValue(static_cast<float>(watched));
    }

    // A skin has one condition, so at most one of the buy, ads, gacha and daily buttons is active;
    // a condition outside these shows none. The mask weighs coin prices only: a price of "500" is
    // covered at 499 coins and open at 500.
    buyButton->SetActive(condition == eUnlockCondition::Coin || condition == eUnlockCondition::Gem);
    // A price that is no number cannot be afforded.
    buyButtonMask->SetActive(condition == eUnlockCondition::Coin && (!required || *required > GameSave::I().Coin()));
    adsButton->SetActive(condition == eUnlockCondition::AdsVideo);
    goGachaButton->SetActive(condition == eUnlockCondition::Gacha);
    goDailyButton->SetActive(condition == eUnlockCondition::DailyLogin);
}

// Neither the price nor the mask is checked again here, so the callback gets every click that
// arrives.
void SkinDetail::OnClickButtonBuy() {
    onClickButtonBuy();
}

void SkinDetail::OnClickButtonAds() {
    onClickButtonAds();
}

void SkinDetail::OnClickButtonGacha() {
    onClickButtonGacha();
}

void SkinDetail::OnClickButtonDailyLogin() {
    onClickButtonDailyLogin();
}

} // namespace Borvane
