/*
 * Registers the component types that scenes and templates may name, in one function and grouped by
 * the area of the game they serve. The types are handed over as template arguments, so their
 * declarations have to be included here. A new component needs both its header above and a place
 * in one of the lists. Some types, such as KeyedAssetManager and Ravlo::RavloAdmobNativeAd, have
 * no header of their own name here and arrive through another one.
 */
#include "Scripts/Components.h"

#include "Engine/Scene/World.h"
#include "RavloSDK/GoogleAdMob/LockAllNativeAdsOnEnable.h"
#include "Scripts/EventSystem/EventDispatcher.h"
#include "Scripts/Gameplay/ApartmentConstructArea.h"
#include "Scripts/Gameplay/ApartmentRoom.h"
#include "Scripts/Gameplay/BlastFX.h"
#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/BonusMilestone.h"
#include "Scripts/Gameplay/Brick.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Gameplay/CatAnimation.h"
#include "Scripts/Gameplay/CharactertAnimation.h"
#include "Scripts/Gameplay/CloudLooper.h"
#include "Scripts/Gameplay/CombineMeshes.h"
#include "Scripts/Gameplay/ParticleEffect.h"
#include "Scripts/Gameplay/PlayerController.h"
#include "Scripts/Gameplay/ScrollBackground.h"
#include "Scripts/Gameplay/Table.h"
#include "Scripts/Gameplay/TofuBoard.h"
#include "Scripts/Managers/ApartmentManager.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/GachaManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/ScoreManager.h"
#include "Scripts/Managers/SpriteManager.h"
#include "Scripts/Managers/TofuBoardManager.h"
#include "Scripts/Managers/TofuManager.h"
#include "Scripts/ObjectPool/PooledObject.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SaveGame/SaveGameManager.h"
#include "Scripts/SoundSystem/SoundManager.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ForceNotifyDialog.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/LoadingDialog.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/NewSkinDialog.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ProgressLoadingDialog.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/SplashScreen.h"
#include "Scripts/UISystem/UI/Menu/ApartmentUI.h"
#include "Scripts/UISystem/UI/Menu/GachaUI.h"
#include "Scripts/UISystem/UI/Menu/MainMenuUI.h"
#include "Scripts/UISystem/UI/Menu/ShopUI.h"
#include "Scripts/UISystem/UI/Menu/SkinDialog.h"
#include "Scripts/UISystem/UI/Popup/ApartmentRewardDialog.h"
#include "Scripts/UISystem/UI/Popup/DailyRewardDialog.h"
#include "Scripts/UISystem/UI/Popup/HouseDialog.h"
#include "Scripts/UISystem/UI/Popup/NotifyDialog.h"
#include "Scripts/UISystem/UI/Popup/PowerUpDialog.h"
#include "Scripts/UISystem/UI/Popup/ResultDialog.h"
#include "Scripts/UISystem/UI/Popup/RevivePopup.h"
#include "Scripts/UISystem/UI/Popup/SettingDialog.h"
#include "Scripts/UISystem/Widgets/CountDownUI.h"
#include "Scripts/UISystem/Widgets/DailyRewardNode.h"
#include "Scripts/UISystem/Widgets/DebugConsole.h"
#include "Scripts/UISystem/Widgets/FirstRewardButton.h"
#include "Scripts/UISystem/Widgets/HouseUI.h"
#include "Scripts/UISystem/Widgets/NativeAdController.h"
#include "Scripts/UISystem/Widgets/PageScroll.h"
#include "Scripts/UISystem/Widgets/PaginationDot.h"
#include "Scripts/UISystem/Widgets/PowerUpNode.h"
#include "Scripts/UISystem/Widgets/RewardPopupButton.h"
#include "Scripts/UISystem/Widgets/ShopExchangeItem.h"
#include "Scripts/UISystem/Widgets/SkinDetail.h"
#include "Scripts/UISystem/Widgets/SkinNode.h"
#include "Scripts/UISystem/Widgets/TabController.h"
#include "Scripts/UISystem/Widgets/ValueableToggleGroup.h"
#include "Scripts/Utilities/AnimationEvent.h"
#include "Scripts/Utilities/RatioScale.h"
#include "Scripts/Utilities/SizeAdjustment.h"

namespace Borvane {

// A misspelt type stops the build, but one that is left out does not: the code still compiles, and
// the gap shows only when a scene or template names the component.
void RegisterComponents() {
    // PooledAudioSource, like KeyedAssetManager, is declared by one of the other headers, so
    // removing an include that looks unused can break this list.
    World::Register<PooledObject, EventDispatcher, KeyedAssetManager, DataTableManager, GameSave, SaveGameManager,
                    SoundManager, PooledAudioSource>();
    World::Register<SpriteManager, AnimationEvent, RatioScale, SizeAdjustment>();
    // The groups do not follow the folders. LoadingDialog, ProgressLoadingDialog and
    // ForceNotifyDialog come from AlwaysOnTop, and the other two dialogs from Popup. The remaining
    // AlwaysOnTop screens are further down: SplashScreen with the start-up, and NewSkinDialog with
    // the skins.
    World::Register<CanvasManager, LoadingDialog, ProgressLoadingDialog, NotifyDialog, ForceNotifyDialog,
                    SettingDialog>();
    // Indicator and TogglePage also come in through a header named after another type.
    World::Register<TabController, PaginationDot, ValueableToggleGroup, Indicator, TogglePage, PageScroll>();
    World::Register<ScrollBackground, ScrollingRawImage>();
    // No build condition surrounds this, so scenes can name the console in every build.
    World::Register<DebugConsole>();
    // The round.
    World::Register<LevelManager, ScoreManager, BackgroundManager, CameraPivot>();
    // The pieces of the round that stand in the scene, apart from the managers and camera above.
    // FlyingObject has no include of its own name.
    World::Register<TofuManager, TofuBoardManager, FlyingObject, Block, TofuBoard, Table, PlayerController,
                    CharactertAnimation, CatAnimation, BonusMilestone, ParticleEffect, BlastFX, CloudLooper,
                    CombineMeshes>();
    // Start-up and the flow screens.
    World::Register<GameManager, CountDownUI>();
    World::Register<SplashScreen>();
    World::Register<MainMenuUI>();
    World::Register<RevivePopup, ResultDialog>();
    // The native ads of the screens, with the SDK's views and overlay locks, which the screens name too.
    World::Register<NativeAdController, Ravlo::RavloAdmobNativeAd, Ravlo::LockAllNativeAdsOnEnable>();
    World::Register<FirstRewardButton, RewardPopupButton>();
    // The meta-game.
    World::Register<GachaManager>();
    // Keeps one feature together across its kinds: the manager, the objects in the scene, and the
    // screen with its dialogs and widget.
    World::Register<ApartmentManager, ApartmentConstructArea, ApartmentRoom, Brick, ApartmentUI, ApartmentRewardDialog,
                    HouseDialog, HouseUI>();
    World::Register<DailyRewardDialog, DailyRewardNode, PowerUpDialog, PowerUpNode>();
    World::Register<GachaUI, ShopUI, ShopExchangeItem>();
    // Dialog, list node and detail view of the skins, with the dialog for a new one.
    World::Register<SkinDialog, SkinNode, SkinDetail, NewSkinDialog>();
}

} // namespace Borvane
