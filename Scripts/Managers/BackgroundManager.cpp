/*
 * Sets up and swaps the scenery, from the templates that the level manager holds and the choices
 * in the save. The table comes first, since the base block is made on it. The background loads
 * over several frames, and backGroundAvatarData names the one asked for last, so that a load
 * overtaken by a newer request can tell and drop its result.
 */
#include "Scripts/Managers/BackgroundManager.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/ScrollBackground.h"
#include "Scripts/Gameplay/Table.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"

namespace Borvane {

void BackgroundManager::Describe(TypeBuilder<BackgroundManager>& type) {
    type.Field("backgroundPivot", &BackgroundManager::backgroundPivot)
        .Field("feverBackground", &BackgroundManager::feverBackground)
        .Field("tablePivot", &BackgroundManager::tablePivot);
}

Task<> BackgroundManager::DoInitialize() {
    ChangeTable();
    // A saved id with no record leaves the block as it is.
    if (const SkinData* style = DataTableManager::StackObjectConfig().GetRecord(GameSave::I().StackObjectId()))
        ChangeTofu(*style);
    co_await ChangeBackground();
}

void BackgroundManager::ChangeTable() {
    const Ref<Borvane::Table> original = LevelManager::I().tablePrefab;
    if (!original) return;
    // A table whose name contains the template's name counts as the same one and stays, with its
    // block.
    if (table && table->Object().name.find(original->Object().name) != std::string::npos) return;
    if (table) table->Object().Destroy();
    table = Instantiate(original, tablePivot);
}

void BackgroundManager::ChangeTofu(const SkinData& tofuData) {
    if (!table || !LevelManager::I().tofuPrefab) return;
    defaultTofu = table->ReplaceDefaultTofu(LevelManager::I().tofuPrefab);
    defaultTofu->LoadSkin(tofuData);
}

Task<> BackgroundManager::ChangeBackground() {
    if (const SkinData* background = DataTableManager::BackgroundConfig().GetRecord(GameSave::I().BackgroundId()))
        co_await ChangeBackground(*background, false);
}

Task<> BackgroundManager::ChangeBackground(SkinData avatarData, bool) {
    const auto isShown = [&] {
        return backGroundAvatarData && backGroundAvatarData->id == avatarData.id &&
               backGroundAvatarData->prefabName == avatarData.prefabName;
    };
    if (isShown()) co_return;
    // Recorded before the load, so that a repeated request meanwhile ends at the check above and a
    // different one outdates this one.
    const std::optional<SkinData> previous = std::exchange(backGroundAvatarData, avatarData);
    Ref<SceneObject> instance;
    try {
        instance = co_await KeyedAssetManager::I().Load<SceneObject>(avatarData.prefabName, true);
    } catch (const ContentError&) {
        // The old background stays, and is the one shown: a later request for this one must try the load again.
        if (isShown()) backGroundAvatarData = previous;
        throw;
    }
    // A load may take frames, and one that began later may end first: the background asked for last is the one shown.
    if (!isShown()) co_return instance->Destroy();
    // The old background goes only now, so it stays in view during the load.
    for (const Ref<SceneObject>& child : backgroundPivot->Children()) child->Destroy();
    instance->SetParent(backgroundPivot);
    instance->transform.SetLocalScale({1, 1, 1});
    instance->transform.SetLocalPosition({0, 0, 0});
    instance->transform.SetLocalRotation({0, 0, 0});
    // With zero offsets the picture's edges lie exactly on its anchors.
    if (const Ref<RectTransform> rect = instance->GetComponent<RectTransform>()) rect->SetOffsets({0, 0}, {0, 0});
    // Null for a background without layers to scroll. One that has them stands still until its
    // Scroll is called.
    scrollBackground = instance->GetComponent<Borvane::ScrollBackground>();
    if (scrollBackground) scrollBackground->Stop();
}

void BackgroundManager::BeginFever() {
    if (feverBackground) feverBackground->SetActive(true);
}

void BackgroundManager::EndFever() {
    if (feverBackground) feverBackground->SetActive(false);
}

} // namespace Borvane
