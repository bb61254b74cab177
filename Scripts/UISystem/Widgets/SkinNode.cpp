/*
 * Keeps one skin's data and unlock state for a cell, and shows them through an icon, a lock and a
 * selection mark. DoInitialize must come before a click, as it supplies the callback that receives
 * the cell.
 */
#include "Scripts/UISystem/Widgets/SkinNode.h"

#include "Scripts/UISystem/Widgets/SkinPictures.h"

#include <fmt/core.h>

namespace Borvane {

void SkinNode::Describe(TypeBuilder<SkinNode>& type) {
    type.Field("iconImage", &SkinNode::iconImage)
        .Field("selectObject", &SkinNode::selectObject)
        .Field("lockObject", &SkinNode::lockObject)
        .Method("OnClick", &SkinNode::OnClick);
}

void SkinNode::DoInitialize(int index, int pageIndex, SkinData skinData, bool isUnlocked,
                            Callback<Ref<SkinNode>> clickCallback) {
    // The parameters hide the fields of the same name. Once moved from, the `skinData` parameter
    // must not be read, so the object's name and icon come from the field.
    this->index = index;
    this->pageIndex = pageIndex;
    this->skinData = std::move(skinData);
    this->isUnlocked = isUnlocked;
    onClicked = std::move(clickCallback);
    Object().name = fmt::format("Cell{0}", this->skinData.id);
    // A category without icons keeps the template's.
    if (Asset<Sprite> icon = SkinPictures::CellIcon(this->skinData)) iconImage->sprite = std::move(icon);
    SetLock(isUnlocked);
}

// Changes only the lock's visibility. The parameter hides the field, which Reload updates as well.
void SkinNode::SetLock(bool isUnlocked) {
    lockObject->SetActive(!isUnlocked);
}

void SkinNode::Reload(bool isUnlocked) {
    this->isUnlocked = isUnlocked;
    SetLock(isUnlocked);
}

void SkinNode::SetSelect(bool isSelected) {
    selectObject->SetActive(isSelected);
}

void SkinNode::OnClick() {
    onClicked(this);
}

} // namespace Borvane
