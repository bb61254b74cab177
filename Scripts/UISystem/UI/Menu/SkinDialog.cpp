/*
 * Lets the player browse skins in four tabs, put on an owned one and unlock a locked one. InitTab
 * builds a tab's pages and cells once and afterwards only refreshes them from GameSave. A tap on
 * an owned cell applies the skin at once, while a tap on a locked one opens the detail panel,
 * whose buttons lead to buying, an ad, the gacha scene or the daily rewards. Cell taps, arrows and
 * routes share currentTab, viewingNodeIndex and the locked range, so these must describe the
 * visible tab. Once decided is set, further tabs and routes are ignored.
 */
#include "Scripts/UISystem/UI/Menu/SkinDialog.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Wait.h"
#include "Engine/UI/GridLayout.h"
#include "Scripts/Config/GlobalInfo.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/GachaManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/KeyedAssetManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/Menu/MainMenuUI.h"
#include "Scripts/UISystem/Widgets/PaginationDot.h"
#include "Scripts/UISystem/Widgets/SkinDetail.h"
#include "Scripts/UISystem/Widgets/SkinNode.h"
#include "Scripts/Utilities/DeviceInfo.h"
#include "Scripts/Utilities/ParseUtilities.h"

#include <ranges>

namespace Borvane {
namespace {

constexpr const char* GachaSceneKey = "Gacha";
constexpr const char* AdCooldown = "unlockSkinCD";
constexpr std::string_view ShortageText = "You don't have enough coins. Do you want to go to the shop to get more?";

// The stack object tab is the one whose fields and calls are named tofu. A value outside the four
// tabs falls through to None.
eSkinCategory CategoryOf(eSkinDialogTab tab) {
    switch (tab) {
    case eSkinDialogTab::Avatar: return eSkinCategory::Avatar;
    case eSkinDialogTab::StackObject: return eSkinCategory::StackObject;
    case eSkinDialogTab::Pet: return eSkinCategory::Pet;
    case eSkinDialogTab::Background: return eSkinCategory::Background;
    }
    return eSkinCategory::None;
}

/// Records the choice, and shows it on the stage.
void ApplyToWorld(const SkinData& skin) {
    GameSave& save = GameSave::I();
    switch (skin.category) {
    case eSkinCategory::Avatar:
        save.SetAvatarId(skin.id);
        LevelManager::I().ChangeAvatar(skin);
        break;
    case eSkinCategory::Background:
        // ChangeBackground is given no skin, unlike the calls for the other categories, so the id
        // is saved before it runs.
        save.SetBackgroundId(skin.id);
        BackgroundManager::I().ChangeBackground().Forget();
        break;
    case eSkinCategory::StackObject:
        save.SetStackObjectId(skin.id);
        BackgroundManager::I().ChangeTofu(skin);
        break;
    // A pet is only recorded; nothing on the stage changes here.
    case eSkinCategory::Pet: save.SetPetId(skin.id); break;
    case eSkinCategory::None: break;
    }
}

Task<Ref<BaseUIComp>> Push(eUIID id, Parameters parameters = {}) {
    return CanvasManager::Push(GameManager::I().GetUIString(id), std::move(parameters));
}

} // namespace

// The cell tap and the unlock routes are not among the named methods, because InitTab,
// OnClickAvatarNode and OnBuy bind them in code.
void SkinDialog::Describe(TypeBuilder<SkinDialog>& type) {
    type.Extends<StandardScreen>()
        .Field("skinNameText", &SkinDialog::skinNameText)
        .Field("skinDetail", &SkinDialog::skinDetail)
        .Field("skinContainer", &SkinDialog::skinContainer)
        .Field("skinPagePrefab", &SkinDialog::skinPagePrefab)
        .Field("skinCellPrefab", &SkinDialog::skinCellPrefab)
        .Field("buttonNext", &SkinDialog::buttonNext)
        .Field("buttonPrevious", &SkinDialog::buttonPrevious)
        .Field("paginationToggleGroup", &SkinDialog::paginationToggleGroup)
        .Field("paginationPrefab", &SkinDialog::paginationPrefab)
        .Field("pagination", &SkinDialog::pagination)
        .Field("avatarObject", &SkinDialog::avatarObject)
        .Field("tofuObject", &SkinDialog::tofuObject)
        .Field("petObject", &SkinDialog::petObject)
        .Field("backgroundObject", &SkinDialog::backgroundObject)
        .Field("avatarTabButton", &SkinDialog::avatarTabButton)
        .Field("tofuTabButton", &SkinDialog::tofuTabButton)
        .Field("petTabButton", &SkinDialog::petTabButton)
        .Field("backgroundTabButton", &SkinDialog::backgroundTabButton)
        .Field("pageGrid", &SkinDialog::pageGrid)
        .Method("OnClickTab", &SkinDialog::OnClickTab)
        .Method("OnClickButtonNext", &SkinDialog::OnClickButtonNext)
        .Method("OnClickButtonPrevious", &SkinDialog::OnClickButtonPrevious)
        .Method("OnClickButtonCLose", &SkinDialog::OnClickButtonCLose);
}

// The screen

void SkinDialog::OnCreate() {
    AdaptToScreen();
}

void SkinDialog::AdaptToScreen() {
    // Must run before a tab is built, since its pages keep the grid they were built with. Running
    // it twice does no harm, as it sets fixed values.
    if (DeviceInfo::DeviceType() == ScreenType::Tablet) pageGrid = {4, 4};
}

// All four pagers are subscribed, hidden ones included, so a tab switch needs no rewiring.
// OnDisable has to undo exactly this set, or a later enable would add a handler twice.
void SkinDialog::OnEnable() {
    for (const eSkinDialogTab tab :
         {eSkinDialogTab::Avatar, eSkinDialogTab::StackObject, eSkinDialogTab::Pet, eSkinDialogTab::Background})
        if (const Ref<Pager> pager = PagerOf(tab)) pager->onPanelCentered += {this, &SkinDialog::OnPanelCentered};
}

void SkinDialog::OnDisable() {
    for (const eSkinDialogTab tab :
         {eSkinDialogTab::Avatar, eSkinDialogTab::StackObject, eSkinDialogTab::Pet, eSkinDialogTab::Background})
        if (const Ref<Pager> pager = PagerOf(tab)) pager->onPanelCentered -= {this, &SkinDialog::OnPanelCentered};
}

Task<> SkinDialog::Init(Parameters parameters) {
    // The first opening builds its cells before the dialog has ever been active.
    AdaptToScreen();
    decided = false;
    watchingAd = false;
    closeCallback = parameters.Optional<Callback<>>(0);
    co_await InitTab();
    // Comes after InitTab, because the arrows it updates depend on the number of pages built
    // there.
    HideDetail();
}

Task<> SkinDialog::Show() {
    LoadTab();
    if (const Ref<CameraPivot> rig = CameraPivot::I()) rig->ShopZoom(true);
    co_await Frames(2);
}

Task<> SkinDialog::Hide() {
    // Undoes the zoom that Show started. Both the close button and the gacha route leave through
    // here, so neither has to reset the camera itself.
    if (const Ref<CameraPivot> rig = CameraPivot::I()) rig->ShopZoom(false);
    Pop();
    co_await NextFrame();
}

// Works in two steps: with the detail open, the first tap only returns to the grid, and the next
// one closes the dialog. The close callback runs after Hide, once the screen has been popped.
Task<> SkinDialog::OnClickButtonCLose() {
    if (IsDetailShown()) {
        HideDetail();
        co_return;
    }
    if (!Decide()) co_return;
    co_await Hide();
    closeCallback();
}

void SkinDialog::OnClickTab(int tab) {
    // The range is tested on the plain number before it is cast to a tab. A pending diamond spend
    // also blocks the switch, because OnBuy finishes by refreshing and selecting in the current
    // tab.
    const bool ignored =
        decided || GameSave::I().DiamondSpendPending() || tab < 0 || tab > static_cast<int>(eSkinDialogTab::Background);
    if (ignored || static_cast<eSkinDialogTab>(tab) == currentTab) {
        // The tapped toggle has switched itself on; the highlight goes back to the tab that the grid shows.
        if (const Ref<Toggle> button = TabButtonOf(currentTab)) button->SetOn(true);
        return;
    }
    currentTab = static_cast<eSkinDialogTab>(tab);
    // The routes act on the current tab's cells, so a detail of another tab must not stay open.
    if (IsDetailShown()) HideDetail();
    LoadTab();
    // Each pager keeps its own position, so the page index is taken from the newly shown one
    // instead of starting at 0.
    viewingPageIndex = CurrentPager()->CenteredPanel();
    InitTab().Forget();
    UpdateArrows();
}

void SkinDialog::LoadTab() {
    for (const eSkinDialogTab tab :
         {eSkinDialogTab::Avatar, eSkinDialogTab::StackObject, eSkinDialogTab::Pet, eSkinDialogTab::Background})
        if (const Ref<Pager> pager = PagerOf(tab)) pager->Object().SetActive(tab == currentTab);
}

Ref<Pager> SkinDialog::PagerOf(eSkinDialogTab tab) const {
    switch (tab) {
    case eSkinDialogTab::Avatar: return avatarObject;
    case eSkinDialogTab::StackObject: return tofuObject;
    case eSkinDialogTab::Pet: return petObject;
    case eSkinDialogTab::Background: return backgroundObject;
    }
    return nullptr;
}

Ref<Toggle> SkinDialog::TabButtonOf(eSkinDialogTab tab) const {
    switch (tab) {
    case eSkinDialogTab::Avatar: return avatarTabButton;
    case eSkinDialogTab::StackObject: return tofuTabButton;
    case eSkinDialogTab::Pet: return petTabButton;
    case eSkinDialogTab::Background: return backgroundTabButton;
    }
    return nullptr;
}

// Returns a copy, empty for a tab not built yet. Looking up with find matters: operator[] would
// add an entry, and InitTab would then take the tab for built.
std::vector<Ref<SkinNode>> SkinDialog::Nodes(eSkinDialogTab tab) const {
    const auto found = skinNodes.find(tab);
    return found == skinNodes.end() ? std::vector<Ref<SkinNode>>() : found->second;
}

std::vector<Ref<SceneObject>> SkinDialog::Pages(eSkinDialogTab tab) const {
    const auto found = skinPages.find(tab);
    return found == skinPages.end() ? std::vector<Ref<SceneObject>>() : found->second;
}

// Building and refreshing a tab

Task<> SkinDialog::InitTab() {
    // The range belongs to one tab and is counted afresh on each run; -1 means that no locked cell
    // has been met.
    lockedFirstIndex = lockedLastIndex = -1;
    const eSkinDialogTab tab = currentTab;
    const eSkinCategory category = CategoryOf(tab);
    const GameSave& save = GameSave::I();
    const int selectedId = save.SelectedSkinId(category);

    if (const auto built = skinNodes.find(tab); built != skinNodes.end()) {
        for (const Ref<SkinNode>& node : built->second) {
            const bool owned = save.IsOwnedSkin(node->Skin());
            // Ownership is written to the cell before CountLocked, which reads it back through
            // IsUnlocked.
            node->SetUnlocked(owned);
            node->SetLock(owned);
            CountLocked(*node);
            const bool selected = node->Skin().id == selectedId;
            if (selected) {
                selectingNode = node;
                viewingNodeIndex = node->Index();
                // A refresh applies the saved skin to the stage again, whereas the first build
                // below only marks its cell.
                ApplyToWorld(node->Skin());
            }
            node->SetSelect(selected);
        }
    } else {
        // Creating the entries here is what marks the tab as built, so the next call takes the
        // refresh branch.
        std::vector<Ref<SkinNode>>& nodes = skinNodes[tab];
        std::vector<Ref<SceneObject>>& pages = skinPages[tab];
        const SkinConfig* table = DataTableManager::FindTable(category);
        // Pets have no table, and so no cells.
        if (!table) co_return;

        // At least one cell per page: with 0, the loop condition below would stay true for any
        // table with rows.
        const int perPage = std::max(pageGrid.x * pageGrid.y, 1);
        const int rows = static_cast<int>(table->records.size());
        const Ref<Pager> pager = PagerOf(tab);
        // With a 4 by 4 grid and 20 rows, page 0 takes rows 0 to 15 and page 1 takes 16 to 19;
        // page 2 would start at 32, so the loop ends.
        for (int page = 0; page * perPage < rows; ++page) {
            const Ref<SceneObject> pageObject = Instantiate(skinPagePrefab, &pager->Content());
            if (const Ref<GridLayout> grid = pageObject->GetComponent<GridLayout>()) grid->columns = pageGrid.x;
            pages.push_back(pageObject);
            for (int index = page * perPage; index < std::min(rows, (page + 1) * perPage); ++index) {
                const SkinData& row = table->records[index];
                const Ref<SkinNode> node = Instantiate(skinCellPrefab, pageObject);
                // The index counts through the whole tab, not within the page, and equals the
                // cell's place in nodes. ViewingNode depends on this when it uses the index as a
                // subscript.
                node->DoInitialize(index, page, row, save.IsOwnedSkin(row), {this, &SkinDialog::OnClickAvatarNode});
                nodes.push_back(node);
                CountLocked(*node);
                const bool selected = row.id == selectedId;
                if (selected) {
                    selectingNode = node;
                    viewingNodeIndex = index;
                }
                node->SetSelect(selected);
            }
        }
    }

    ShowSelectedName();
    // The dots are shared by all tabs, so they are replaced on each run with one per page of this
    // tab.
    for (const Ref<SceneObject>& dot : pagination->Children()) dot->Destroy();
    for (std::size_t page = 0; page < skinPages[tab].size(); ++page)
        Instantiate(paginationPrefab, pagination)->SetToggleGroup(paginationToggleGroup);
    ShowPageDot(PagerOf(tab)->CenteredPanel());
    co_await NextFrame();
}

// Widens the locked range by one cell. Cells arrive in rising index order, so the first locked one
// met is also the lowest. With cells 2 and 4 locked, the range ends as 2 to 4.
void SkinDialog::CountLocked(const SkinNode& node) {
    if (node.IsUnlocked()) return;
    if (lockedFirstIndex == -1) lockedFirstIndex = node.Index();
    lockedLastIndex = std::max(lockedLastIndex, node.Index());
}

void SkinDialog::ShowSelectedName() {
    if (selectingNode) skinNameText->text = selectingNode->Skin().nameId;
}

void SkinDialog::ShowPageDot(int page) {
    // The dots light up as the pages turn, as a pager's dots do.
    const auto dots = pagination->Children();
    if (page < 0 || page >= std::ssize(dots)) return;
    if (const Ref<Toggle> toggle = dots[page]->GetComponent<Toggle>()) toggle->SetOn(true);
}

// Cells, arrows and pages

void SkinDialog::OnClickAvatarNode(Ref<SkinNode> node) {
    if (!node || node == selectingNode) return;
    const Ref<Pager> pager = CurrentPager();
    const int selectedPage = selectingNode ? selectingNode->PageIndex() : pager->CenteredPanel();
    // The cell can lie on another page than the selected one, for instance when an arrow in the
    // detail moved on, so the pager follows it.
    if (node->PageIndex() != selectedPage) {
        viewingPageIndex = node->PageIndex();
        pager->GoToPanel(viewingPageIndex);
    }
    // Set before the detail opens, because the arrows and the routes find their cell through this
    // index.
    viewingNodeIndex = node->Index();

    if (node->IsUnlocked()) {
        ApplyToWorld(node->Skin());
        if (selectingNode) selectingNode->SetSelect(false);
        node->SetSelect(true);
        selectingNode = node;
        ShowSelectedName();
        return;
    }

    // The worn skin stays selected while a locked one is viewed. If the detail is already open,
    // this path simply reloads it with the new skin.
    skinDetail->openingSkin = node->Skin();
    skinDetail->onClickButtonBuy = {this, &SkinDialog::OnBuy};
    skinDetail->onClickButtonAds = {this, &SkinDialog::OnWatchAds};
    skinDetail->onClickButtonGacha = {this, &SkinDialog::OnGoGacha};
    skinDetail->onClickButtonDailyLogin = {this, &SkinDialog::OnGoDailyLogin};
    skinDetail->Reload();
    skinContainer->SetActive(false);
    skinDetail->Object().SetActive(true);
    UpdateArrows();
}

void SkinDialog::HideDetail() {
    skinDetail->Object().SetActive(false);
    skinContainer->SetActive(true);
    LoadTab();
    // Last, because the arrows mean pages or locked skins depending on whether the detail is
    // active.
    UpdateArrows();
}

bool SkinDialog::IsDetailShown() const {
    // The panel's own active flag is the only record of whether the detail is open, so no separate
    // state can drift from it.
    return skinDetail->Object().IsActiveSelf();
}

Ref<SkinNode> SkinDialog::ViewingNode() const {
    const auto nodes = Nodes(currentTab);
    // Null when the index does not fit the current tab; with 20 cells, both -1 and 20 give null.
    return viewingNodeIndex >= 0 && viewingNodeIndex < std::ssize(nodes) ? nodes[viewingNodeIndex] : nullptr;
}

void SkinDialog::UpdateArrows() {
    if (IsDetailShown()) {
        // In the detail the arrows step between locked skins. With 2 and 4 locked, viewing 2 hides
        // the previous arrow and shows the next, and viewing 4 does the reverse.
        buttonPrevious->Object().SetActive(lockedFirstIndex < viewingNodeIndex);
        buttonNext->Object().SetActive(viewingNodeIndex < lockedLastIndex);
        return;
    }
    const auto pageCount = static_cast<int>(Pages(currentTab).size());
    buttonPrevious->Object().SetActive(viewingPageIndex > 0);
    buttonNext->Object().SetActive(viewingPageIndex < pageCount - 1);
}

void SkinDialog::OnClickButtonNext() {
    // In the grid only the pager moves; the page index, dot and arrows follow when it reports
    // through OnPanelCentered.
    if (!IsDetailShown()) return CurrentPager()->GoToNextPanel();
    const auto nodes = Nodes(currentTab);
    // Owned cells are skipped: from 2, with 3 owned and 4 locked, this lands on 4. The list is a
    // named local copy, so the iterator stays valid through the call below.
    const auto next = std::ranges::find_if(
        nodes, [this](const Ref<SkinNode>& node) { return node->Index() > viewingNodeIndex && !node->IsUnlocked(); });
    if (next != nodes.end()) OnClickAvatarNode(*next);
    UpdateArrows();
}

void SkinDialog::OnClickButtonPrevious() {
    if (!IsDetailShown()) return CurrentPager()->GoToPreviousPanel();
    const auto nodes = Nodes(currentTab);
    // Searches from the back, so the nearest locked cell before the viewed one is found first.
    const auto before = std::ranges::find_if(nodes | std::views::reverse, [this](const Ref<SkinNode>& node) {
        return node->Index() < viewingNodeIndex && !node->IsUnlocked();
    });
    if (before != std::ranges::rend(nodes)) OnClickAvatarNode(*before);
    UpdateArrows();
}

void SkinDialog::OnPanelCentered(int centerIdx, int /*selectedIdx*/) {
    viewingPageIndex = centerIdx;
    ShowPageDot(centerIdx);
    UpdateArrows();
}

// The unlock routes

void SkinDialog::ShowUnlocked(Ref<SkinNode> node) {
    HideDetail();
    InitTab().Forget();
    OnClickAvatarNode(std::move(node));
}

Task<> SkinDialog::OnBuy() {
    // One diamond spend at a time: the balance that it reads may be about to drop.
    if (decided || GameSave::I().DiamondSpendPending()) co_return;
    // Held from before the wait, so an arrow tapped meanwhile cannot change which skin is
    // unlocked.
    const Ref<SkinNode> node = ViewingNode();
    if (!node) co_return;
    const SkinData skin = node->Skin();
    const std::optional<int> price = Utilities::ParseInt(skin.unlockRequire);
    // A requirement that is not a number is no price, and the tap does nothing.
    if (!price) co_return;

    GameSave& save = GameSave::I();
    // Coins are taken locally, so this route unlocks and pays without waiting.
    if (skin.unlockCondition == eUnlockCondition::Coin && save.Coin() >= *price) {
        save.UnlockSkin(skin);
        save.SpendCoin(*price);
    } else if (skin.unlockCondition == eUnlockCondition::Gem && save.Diamond() >= *price) {
        // The skin is the player's only once the server has taken the diamonds.
        if (!co_await save.SpendDiamond(*price)) {
            co_await Push(eUIID::NotifyDialog, {GlobalInfo::SomethingWentWrongText});
            co_return;
        }
        GameSave::I().UnlockSkin(skin);
    } else if (skin.unlockCondition == eUnlockCondition::Coin || skin.unlockCondition == eUnlockCondition::Gem) {
        // A coin or gem skin that gets this far is one the player cannot afford, such as a price
        // of 100 against a balance of 80. Other unlock conditions cannot be bought at all.
        co_await Push(eUIID::NotifyDialog, {ShortageText, true, Callback<>{this, &SkinDialog::OpenShop}});
        co_return;
    } else {
        co_return;
    }
    ShowUnlocked(node);
}

void SkinDialog::OpenShop() {
    if (const Ref<MainMenuUI> menu = MainMenuUI::I()) menu->OnClickAddDiamond().Forget();
}

Task<> SkinDialog::OnWatchAds() {
    // The exchange tests and sets the flag in one step, so a second tap leaves while the first ad
    // runs. If decided is set, the flag is not touched.
    if (decided || std::exchange(watchingAd, true)) co_return;
    const Ref<SkinNode> node = ViewingNode();
    const bool paid = node && co_await GameManager::I().ShowAdsReward(Ravlo::RewardAdsPosition::Normal, AdCooldown,
                                                                      "Get Skin Ads", "");
    // Cleared on every outcome, a missing cell or a refused ad included, so that the button works
    // again.
    watchingAd = false;
    if (!paid) co_return;

    const SkinData skin = node->Skin();
    // WatchAdsSkin decides whether this ad completes the unlock. If not, the skin stays locked and
    // the detail is redrawn.
    if (GameSave::I().WatchAdsSkin(skin)) {
        GameSave::I().UnlockSkin(skin);
        ShowUnlocked(node);
    } else {
        skinDetail->Reload();
    }
}

Task<> SkinDialog::OnGoGacha() {
    // The dialog leaves on this route, and a second tap must not load the scene twice.
    if (!Decide()) co_return;
    const Ref<Scene> scene = co_await KeyedAssetManager::I().LoadScene(GachaSceneKey, LoadMode::Additive, false);
    if (!scene) {
        // The dialog is still open at this point, so a failed load has to make its buttons work
        // again.
        decided = false;
        co_return;
    }
    // The close callback is not called on this route; OnGachaClosed brings the menu and gameplay
    // back instead.
    co_await Hide();
    LevelManager::I().HideGameplay();
    co_await scene->Activate();
    GachaManager::I().DoInitialize();
    // If the screen could not be pushed, nobody would call the close action, so the scene is taken
    // down here.
    if (!co_await Push(eUIID::GachaUI, {Callback<>{this, &SkinDialog::OnGachaClosed}})) OnGachaClosed();
}

void SkinDialog::OnGachaClosed() {
    if (const Ref<Scene> scene = KeyedAssetManager::I().GetScene(GachaSceneKey)) scene->Unload().Forget();
    if (const Ref<MainMenuUI> menu = MainMenuUI::I()) menu->ReturnMainUI();
    LevelManager::I().ShowGameplay();
}

Task<> SkinDialog::OnGoDailyLogin() {
    if (decided) co_return;
    const std::string daily = GameManager::I().GetUIString(eUIID::DailyRewardDialog);
    // The dialog stays open beneath the daily rewards, so this route leaves decided alone.
    co_await CanvasManager::Push(daily);
    // A skin that the daily rewards gave shows as owned once the player is back.
    co_await Until([daily] { return !CanvasManager::IsSpecificUIShown(daily); });
    const std::optional<SkinData>& shown = skinDetail->openingSkin;
    // The wait can be long: the dialog may have stopped or the detail closed, and the skin shown
    // is read only now. Unlike ShowUnlocked, this refreshes the grid without putting the skin on.
    if (IsRunning() && IsDetailShown() && shown && GameSave::I().IsOwnedSkin(*shown)) {
        HideDetail();
        InitTab().Forget();
    }
}

} // namespace Borvane
