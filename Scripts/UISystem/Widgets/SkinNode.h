#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/UI/Image.h"
#include "Scripts/Config/SkinConfig.h"

namespace Borvane {

/// One cell of the skin collection: the skin's icon, with a lock while it is not owned and a mark while it is worn.
class SkinNode final : public Component {
public:
    static void Describe(TypeBuilder<SkinNode>& type);

    /// Also names the object `Cell` + the skin's id.
    void DoInitialize(int index, int pageIndex, SkinData skinData, bool isUnlocked,
                      Callback<Ref<SkinNode>> clickCallback);
    /// The lock shows exactly while the skin is locked.
    void SetLock(bool isUnlocked);
    void Reload(bool isUnlocked);
    void SetSelect(bool isSelected);
    /// The cell's button.
    void OnClick();

    /// Its place in its tab's table.
    int Index() const { return index; }
    int PageIndex() const { return pageIndex; }
    const SkinData& Skin() const { return skinData; }
    bool IsUnlocked() const { return isUnlocked; }
    void SetUnlocked(bool value) { isUnlocked = value; }

private:
    Ref<Image> iconImage;
    Ref<SceneObject> selectObject;
    Ref<SceneObject> lockObject;

    int index = 0;
    int pageIndex = 0;
    SkinData skinData;
    bool isUnlocked = false;
    Callback<Ref<SkinNode>> onClicked;
};

} // namespace Borvane
