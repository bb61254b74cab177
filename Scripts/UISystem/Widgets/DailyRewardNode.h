#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Callback.h"
#include "Engine/Render/Atlas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Config/DailyRewardConfig.h"
#include "Scripts/Config/SkinConfig.h"

namespace Borvane {

/// One day's cell of the daily rewards. Cell i is day i + 1.
class DailyRewardNode final : public Component {
public:
    static void Describe(TypeBuilder<DailyRewardNode>& type);

    int Index() const { return index; }
    bool IsClaimed() const { return isClaimed; }

    /// Bound to the cell's button.
    void OnClick();
    void DoInitialize(int index, const DailyRewardData* config, bool isClaimed, bool isCurrent,
                      Callback<DailyRewardNode&> onClick);
    /// Without a row, only the frames and the day are drawn.
    void LoadUI(const DailyRewardData* config, bool isCurrent);
    /// Marks the day claimed and plays the cell's "Claim"; the rest is redrawn at the next opening.
    void PlayClaim();
    /// Shows the current-day frame, unless the day is claimed.
    void ShowCurrent();

private:
    /// The skin's icon, from the table and atlas of its kind. Leaves the image as it is when either is missing.
    void ShowSkin(const SkinConfig* table, const Asset<Atlas>& atlas, const std::string& key);

    Ref<Animator> animator;
    Ref<SceneObject> currentDayFrame;
    Ref<SceneObject> checkIcon;
    Ref<Label> dayText;
    Ref<SceneObject> coinObject;
    Ref<Label> coinText;
    Ref<Image> skinImage;

    int index = 0;
    bool isClaimed = false;
    Callback<DailyRewardNode&> onClick;
};

} // namespace Borvane
