#pragma once

#include "Engine/UI/Label.h"
#include "Engine/UI/Pager.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

class HouseUI;
class ValueableToggleGroup;

/// How far the blocks of the last round fill the current house of the track, with a card for each house.
class HouseDialog final : public StandardScreen {
public:
    static void Describe(TypeBuilder<HouseDialog>& type);

    /// The bricks gained, the progress in the current house before them, and that house's index, each an int.
    Task<> Init(Parameters parameters) override;
    /// Makes the cards and shows the progress.
    void Init();
    /// Counts the bricks up to their new total.
    Task<> Show() override;
    /// A dialog that may be destroyed is, so that it does not show its cards twice when it opens again.
    Task<> Hide() override;
    Task<> OnClickButtonClose();

    void CalculateAmounts();
    void Setup();
    void SetupHouse(int index);
    /// Every 0.2 s of game time the next count, from `from` up to `to`.
    Routine DoEffect(int from, int to, int maxAmount);

    void OnCreated(Ref<Toggle> toggle, int index);
    void OnHouseToggleChanged(int index);
    void OnHouseChanged(int index);

    int CurrentHouseIndex() const { return currentHouseIndex; }
    int OddBrickCount() const { return oddBrickCount; }
    const std::vector<Ref<HouseUI>>& HouseUIs() const { return houseUIs; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    int MaxAmount() const;
    /// A count-up that fills the house moves on to the next one, with the bricks left over.
    void RollOver();

    Ref<ValueableToggleGroup> valueableToggleGroup;
    Ref<HouseUI> houseUI;
    Ref<Pager> housePage;
    Ref<Label> amount;

    int brickCount = 0;
    int currentAmount = 0;
    int currentHouseIndex = 0;
    int oddBrickCount = 0;
    std::vector<Ref<HouseUI>> houseUIs;
    Routine effect;
};

} // namespace Borvane
