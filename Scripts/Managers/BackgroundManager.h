#pragma once

#include "Scripts/Config/SkinConfig.h"
#include "Scripts/Utilities/SingletonComponent.h"

namespace Borvane {

class Block;
class ScrollBackground;
class Table;

/// The scenery of a round: the table, the base block on it, the chosen background and the fever one.
class BackgroundManager final : public SingletonComponent<BackgroundManager> {
public:
    static void Describe(TypeBuilder<BackgroundManager>& type);

    /// The table, the saved block style and the saved background.
    Task<> DoInitialize();
    void ChangeTable();
    /// A fresh base block in this style.
    void ChangeTofu(const SkinData& tofuData);
    /// The saved background.
    Task<> ChangeBackground();
    Task<> ChangeBackground(SkinData avatarData, bool isMission);
    void BeginFever();
    void EndFever();

    Ref<Borvane::ScrollBackground> ScrollBackground() const { return scrollBackground; }
    Ref<Block> DefaultTofu() const { return defaultTofu; }
    Ref<Borvane::Table> Table() const { return table; }

private:
    Ref<SceneObject> backgroundPivot;
    Ref<SceneObject> feverBackground;
    Ref<SceneObject> tablePivot;
    Ref<Borvane::ScrollBackground> scrollBackground;
    std::optional<SkinData> backGroundAvatarData;
    Ref<Borvane::Table> table;
    Ref<Block> defaultTofu;
};

} // namespace Borvane
