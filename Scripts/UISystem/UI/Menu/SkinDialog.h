#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Pager.h"
#include "Engine/UI/ToggleGroup.h"
#include "Scripts/UISystem/StandardScreen.h"
#include "Scripts/UISystem/UI/Menu/eSkinDialogTab.h"

namespace Borvane {

class PaginationDot;
class SkinDetail;
class SkinNode;

/// The skin collection: a paged grid of cells for each category, where a tap wears an owned skin at once and opens
/// the detail panel of a locked one, with the way to unlock it that its row names. It opens over the main menu with
/// the camera turned onto the stage, so that the cat shows what is worn.
class SkinDialog final : public StandardScreen {
public:
    static void Describe(TypeBuilder<SkinDialog>& type);

    /// The close action, if any.
    Task<> Init(Parameters parameters) override;
    /// Turns the camera onto the stage.
    Task<> Show() override;
    /// Turns it back.
    Task<> Hide() override;

    /// For the tab buttons, with the tab's number. Ignored while the dialog closes or a diamond spend waits, and then
    /// the highlight goes back to the tab shown.
    void OnClickTab(int tab);
    void OnClickButtonNext();
    void OnClickButtonPrevious();
    /// Leaves the detail panel first, and closes with the second tap.
    Task<> OnClickButtonCLose();
    /// What every cell calls when it is tapped: it wears an owned skin, and shows the detail of a locked one.
    void OnClickAvatarNode(Ref<SkinNode> node);
    void OnPanelCentered(int centerIdx, int selectedIdx);

    // The unlock routes of the detail panel. Each acts on the skin it shows.
    Task<> OnBuy();
    Task<> OnWatchAds();
    Task<> OnGoGacha();
    Task<> OnGoDailyLogin();

    /// Shows the pager of the current tab only.
    void LoadTab();
    /// Builds the current tab on its first visit, and refreshes it on later ones; the refresh also applies the
    /// selected skin of the tab to the world.
    Task<> InitTab();
    void HideDetail();

    eSkinDialogTab CurrentTab() const { return currentTab; }
    IVec2 PageGrid() const { return pageGrid; }
    int ViewingPageIndex() const { return viewingPageIndex; }
    int LockedFirstIndex() const { return lockedFirstIndex; }
    int LockedLastIndex() const { return lockedLastIndex; }
    Ref<SkinNode> SelectingNode() const { return selectingNode; }
    /// The built cells of a tab, in table order.
    std::vector<Ref<SkinNode>> Nodes(eSkinDialogTab tab) const;
    std::vector<Ref<SceneObject>> Pages(eSkinDialogTab tab) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A tablet always has 4 x 4 cells to a page.
    void AdaptToScreen();
    Ref<Pager> PagerOf(eSkinDialogTab tab) const;
    Ref<Pager> CurrentPager() const { return PagerOf(currentTab); }
    Ref<Toggle> TabButtonOf(eSkinDialogTab tab) const;
    bool IsDetailShown() const;
    Ref<SkinNode> ViewingNode() const;
    void CountLocked(const SkinNode& node);
    void ShowSelectedName();
    void ShowPageDot(int page);
    void UpdateArrows();
    /// After an unlock: back to the grid, refreshed, with the new skin worn.
    void ShowUnlocked(Ref<SkinNode> node);
    void OpenShop();
    void OnGachaClosed();

    Ref<Label> skinNameText;
    Ref<SkinDetail> skinDetail;
    Ref<SceneObject> skinContainer;
    Ref<SceneObject> skinPagePrefab;
    Ref<SkinNode> skinCellPrefab;
    Ref<Button> buttonNext;
    Ref<Button> buttonPrevious;
    Ref<ToggleGroup> paginationToggleGroup;
    Ref<PaginationDot> paginationPrefab;
    /// It holds the page dots.
    Ref<SceneObject> pagination;
    Ref<Pager> avatarObject;
    Ref<Pager> tofuObject;
    Ref<Pager> petObject;
    Ref<Pager> backgroundObject;
    Ref<Toggle> avatarTabButton;
    Ref<Toggle> tofuTabButton;
    Ref<Toggle> petTabButton;
    Ref<Toggle> backgroundTabButton;

    /// Kept between openings.
    eSkinDialogTab currentTab = eSkinDialogTab::Avatar;
    std::map<eSkinDialogTab, std::vector<Ref<SkinNode>>> skinNodes;
    std::map<eSkinDialogTab, std::vector<Ref<SceneObject>>> skinPages;
    /// Columns and rows of cells on a page.
    IVec2 pageGrid{4, 4};
    int viewingPageIndex = 0;
    /// The cell selected or opened last.
    int viewingNodeIndex = 0;
    Ref<SkinNode> selectingNode;
    int lockedFirstIndex = -1;
    int lockedLastIndex = -1;
    /// A second tap while an ad runs must not count it twice.
    bool watchingAd = false;
};

} // namespace Borvane
