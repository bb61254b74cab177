/*
 * Counts the bricks of a round into the current house and lets the player page through the cards
 * of the houses. Init stores the three numbers and builds the cards; Show then works out how many
 * bricks fit and starts the count-up, which runs on after Show has returned. When the count fills
 * the house, RollOver moves the dialog on to the next one. The pager and the toggle group follow
 * each other, and OnHouseChanged sets the toggle without a notification so that the two do not
 * call each other in circles.
 */
#include "Scripts/UISystem/UI/Popup/HouseDialog.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Wait.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/Widgets/HouseUI.h"
#include "Scripts/UISystem/Widgets/ValueableToggleGroup.h"

#include <fmt/core.h>

namespace Borvane {
namespace {

constexpr double CountStep = 0.2;

} // namespace

void HouseDialog::Describe(TypeBuilder<HouseDialog>& type) {
    type.Extends<StandardScreen>()
        .Field("valueableToggleGroup", &HouseDialog::valueableToggleGroup)
        .Field("houseUI", &HouseDialog::houseUI)
        .Field("housePage", &HouseDialog::housePage)
        .Field("amount", &HouseDialog::amount)
        .Method("OnClickButtonClose", &HouseDialog::OnClickButtonClose);
}

void HouseDialog::OnCreate() {
    valueableToggleGroup->OnCreated() += {this, &HouseDialog::OnCreated};
    valueableToggleGroup->OnValueChanged() += {this, &HouseDialog::OnHouseToggleChanged};
    housePage->onPanelSelected += {this, &HouseDialog::OnHouseChanged};
}

void HouseDialog::OnDestroy() {
    if (!valueableToggleGroup) return;
    valueableToggleGroup->OnCreated().Clear();
    valueableToggleGroup->OnValueChanged().Clear();
}

Task<> HouseDialog::Init(Parameters parameters) {
    brickCount = parameters.Required<int>(0);
    currentAmount = parameters.Required<int>(1);
    currentHouseIndex = parameters.Required<int>(2);
    Init();
    co_await StandardScreen::Init(std::move(parameters));
}

void HouseDialog::Init() {
    const int max = MaxAmount();
    const int total = currentAmount + brickCount;
    amount->text = fmt::format("{0}/{1}", std::min(total, max), max);
    oddBrickCount = total - max;
    for (const HouseData& house : GameSave::I().HouseData()) {
        const Ref<HouseUI> card = Instantiate(houseUI, &housePage->Content());
        card->Object().SetActive(true);
        houseUIs.push_back(card);
        card->Setup(house);
    }
    Setup();
}

int HouseDialog::MaxAmount() const {
    return GameSave::I().HouseData().at(currentHouseIndex).maxLevel;
}

void HouseDialog::Setup() {
    SetupHouse(0);
    valueableToggleGroup->Setup(static_cast<int>(GameSave::I().HouseData().size()));
    valueableToggleGroup->SetValue(GameSave::I().CurrentHouseIndex());
}

void HouseDialog::SetupHouse(int /*index*/) {}

void HouseDialog::CalculateAmounts() {
    const int max = MaxAmount();
    const int total = currentAmount + brickCount;
    amount->text = fmt::format("{0}/{1}", std::min(total, max), max);
    // The bricks beyond the house's limit: 7 + 5 with a limit of 10 leaves 2. Show subtracts this
    // from the total, so it must not be negative: 3 + 5 would give -2, and the count would run to
    // 10 instead of 8.
    oddBrickCount = std::max(0, total - max);
}

Task<> HouseDialog::Show() {
    co_await NextFrame();
    CalculateAmounts();
    // The count-up of an earlier Show must not go on writing to the same label.
    effect.Cancel();
    effect = DoEffect(currentAmount, currentAmount + brickCount - oddBrickCount, MaxAmount());
}

Routine HouseDialog::DoEffect(int from, int to, int maxAmount) {
    // With no bricks gained, or a house that was full before, there is neither a count nor a move
    // to the next house.
    if (from == to) co_return;
    // The first step shows the old amount itself, so going from 7 to 10 takes four steps, or 0.8
    // s.
    for (int value = from; value <= to; ++value) {
        co_await Seconds(CountStep);
        amount->text = fmt::format("{0} / {1}", value, maxAmount);
    }
    if (to == maxAmount) RollOver();
}

void HouseDialog::RollOver() {
    const auto& houses = GameSave::I().HouseData();
    // The last house has no successor and stays at its full amount.
    if (currentHouseIndex >= std::ssize(houses) - 1) return;
    // The next house starts from nothing, with the bricks that did not fit into this one.
    ++currentHouseIndex;
    currentAmount = 0;
    brickCount = oddBrickCount;
    // MaxAmount reads the house index, so the three values above must be set first. With 2 bricks
    // left over, the label now shows 2 out of the next house's limit.
    CalculateAmounts();
    housePage->GoToPanel(currentHouseIndex);
    valueableToggleGroup->SetValueWithoutNotify(currentHouseIndex);
}

Task<> HouseDialog::Hide() {
    CanvasManager::PopSelf(this, CanDestroy()).Forget();
    co_await NextFrame();
}

Task<> HouseDialog::OnClickButtonClose() {
    co_await Hide();
}

void HouseDialog::OnCreated(Ref<Toggle> toggle, int index) {
    if (const Ref<HouseUI> card = toggle->Object().GetComponent<HouseUI>())
        card->Setup(GameSave::I().HouseData().at(index));
}

void HouseDialog::OnHouseToggleChanged(int index) {
    housePage->GoToPanel(index);
    SetupHouse(housePage->CenteredPanel());
    Log::Info("Switch Page");
}

void HouseDialog::OnHouseChanged(int /*index*/) {
    valueableToggleGroup->SetValueWithoutNotify(housePage->CenteredPanel());
    SetupHouse(housePage->CenteredPanel());
}

} // namespace Borvane
