/*
 * Loads each entry of the asset list in the way that fits its kind, so that an asset which cannot
 * be loaded, or which names something absent, becomes a failure of its own. Scenes and templates
 * also have their clip players and skins exercised, while data and animations go through the
 * NamedByCode map. Further passes follow the prefab names held in the tables, so the tables have
 * to be loaded first. The closing check asks which data and animations are still not loaded, so a
 * new loading step has to run before it.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skin.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Template.h"
#include "RavloSDK/Modules/DomainGameConfig.h"
#include "RavloSDK/Modules/RavloConfig.h"
#include "Scripts/Gameplay/ScrollBackground.h"
#include "Scripts/UISystem/BaseUIComp.h"
#include "Scripts/UISystem/UITheme.h"
#include "Services/Local/LocalAdContent.h"
#include "Services/Local/LocalStoreCatalog.h"
#include "Tests/Scripts/GameTest.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Borvane {
namespace {

using Loader = void (*)(std::string_view key);

template <class T>
void LoadAs(std::string_view key) {
    Assets::Load<T>(key);
}

void LoadTextSettings(std::string_view /*key*/) {
    GlyphCache& glyphs = Renderer::Get().Glyphs();
    glyphs.GetFont();
    for (const std::string& path : glyphs.InlineSprites()) Sprite::Load(path);
}

/// Throws unless there is such a template, with such a component on its root.
template <class T>
T& RootOf(std::string_view key) {
    return *Assets::Load<Template>(key)->root->GetComponent<T>();
}

void ExpectStates(std::string_view key, std::initializer_list<std::string_view> states) {
    // A missing state is recorded and the loop goes on, but a missing template or Animator throws
    // out of RootOf and ends the caller's pass.
    for (const std::string_view state : states)
        EXPECT_TRUE(RootOf<Animator>(key).HasState(state)) << key << ": " << state;
}

void CheckTemplatesOfTables() {
    for (const SkinData& cat : DataTableManager::AvatarConfig().records)
        ExpectStates(cat.prefabName, {"Jump", "Landing Center", "Landing Side", "Hit", "Rocket Standby", "Rocket Jump",
                                      "Rocket Throw", "Show Up"});
    // A block needs three templates: with the prefab name "Box" these are "Box", "Box_Rocket" and
    // "Box_Shield", each with the same three states.
    for (const SkinData& block : DataTableManager::StackObjectConfig().records)
        for (const char* kind : {"", "_Rocket", "_Shield"})
            ExpectStates(block.prefabName + kind, {"Collide", "Jump", "Lean"});
    for (const SkinData& background : DataTableManager::BackgroundConfig().records)
        RootOf<ScrollBackground>(background.prefabName).Scroll();
    for (const ApartmentData& room : DataTableManager::ApartmentConfig().records)
        for (const std::string& key : {room.roomPrefabName, room.residentPrefabName}) LoadAs<Template>(key);
}

void LoadTheme(std::string_view key) {
    // Each popup of the theme must name a template with a BaseUIComp on its root; RootOf throws at
    // the first that does not, so later ones go unchecked in that run.
    for (const auto& [id, screen] : Assets::Load<UITheme>(key)->popups) RootOf<BaseUIComp>(screen);
}

/// The data and animations that only code asks for. All others are tables, or are named by a scene or a template.
const std::map<std::string, Loader> NamedByCode = {
    {"DomainGameConfig", LoadAs<Ravlo::DomainGameConfig>},
    {"LocalAds", LoadAs<Services::LocalAdContent>},
    {"LocalStore", LoadAs<Services::LocalStoreCatalog>},
    {"RavloConfig", LoadAs<Ravlo::RavloConfig>},
    {"Text", LoadTextSettings},
    {"UITheme", LoadTheme},
};

class Content : public WithGame<Testing::SdkTest> {
protected:
    void Launch() override {}

    /// Nothing is woken, so that no object depends on a running game.
    void Load(const AssetEntry& entry) {
        switch (entry.kind) {
        case AssetKind::Scene: return CheckFigures(Await(Scene::Load(entry.key, LoadMode::Additive, false))->Object());
        case AssetKind::Template: return CheckFigures(*Assets::Load<Template>(entry.key)->root);
        case AssetKind::Atlas: return LoadAs<Atlas>(entry.key);
        case AssetKind::Sound: return LoadAs<AudioClip>(entry.key);
        // A temporary Font is built from the file's path and dropped at once, so a failure shows
        // as a throw; the cast to void lets this case return like the others.
        case AssetKind::Font: return void(Font(entry.Path()));
        case AssetKind::Data:
        case AssetKind::Animation:
            // An entry that is not in the map passes quietly here. If no other step loads it
            // either, the check at the end of the test reports it.
            if (NamedByCode.contains(entry.key)) NamedByCode.at(entry.key)(entry.key);
        }
    }

private:
    /// Clips and skins look for what they name only once they are used.
    static void CheckFigures(const SceneObject& root) {
        for (const Ref<ClipPlayer>& player : root.GetComponentsInChildren<ClipPlayer>()) player->Check();
        // Wearing the skin that is already named forces its lookup. A skin without a name has
        // nothing to look up and is skipped.
        for (const Ref<Skin>& skin : root.GetComponentsInChildren<Skin>())
            if (!skin->Name().empty()) skin->Wear(skin->Name());
    }
};

TEST_F(Content, EveryAssetLoadsAndAllThatItNamesExists) {
    // This also counts the tables as loaded for the final check, which matters because Load skips
    // any data that NamedByCode does not list.
    LoadTables();
    const std::vector<AssetEntry> entries = Assets::Entries();
    // Each entry gets its own expectation, so one broken asset does not hide those after it.
    for (const AssetEntry& entry : entries) EXPECT_NO_THROW(Load(entry)) << entry.files.front();
    CheckTemplatesOfTables();
    ExpectStates("ForceNotifyDialog", {"Show", "Hide"});
    for (const char* popup : {"AdsFirstRewardPopup", "AdsRewardCountDownPopup"}) ExpectStates(popup, {"Open", "Close"});

    // Only its user knows a data file's type, or the objects that an animation moves.
    for (const AssetEntry& entry : entries)
        if (entry.kind == AssetKind::Data || entry.kind == AssetKind::Animation)
            EXPECT_TRUE(Assets::IsLoaded(entry.kind, entry.key))
                << "Nothing has loaded " << entry.files.front() << ". If only code does, add it to NamedByCode.";
}

} // namespace
} // namespace Borvane
