/*
 * Runs the capsule machine: it draws a random cat that is not owned yet, takes the price and shows
 * the prize. DoInitialize must come before the first draw, because OnGacha charges the price kept
 * in gachaCost, which is 0 until then.
 */
#include "Scripts/Managers/GachaManager.h"

#include "Engine/Animation/Tweens.h"
#include "Scripts/Extensions/ListExtension.h"
#include "Scripts/Gameplay/CatAnimation.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SoundSystem/SoundManager.h"

namespace Borvane {
namespace {

/// The meow follows the unlock sound by this much real time, so that it lands as the capsule comes out.
constexpr float MeowDelay = 0.45f;

// Skins with another unlock condition are kept out of the machine even when they are not owned.
bool CanBeDrawn(const SkinData& skin) {
    switch (skin.unlockCondition) {
    case eUnlockCondition::Coin:
    case eUnlockCondition::Gacha:
    case eUnlockCondition::Gem: return !GameSave::I().IsOwnedSkin(skin);
    default: return false;
    }
}

int CostOfDraw(int draw) {
    return DataTableManager::GachaCostConfig().GetCost(draw);
}

void PlayMeow() {
    SoundManager::I().PlaySound("moew_gacha");
}

} // namespace

void GachaManager::Describe(TypeBuilder<GachaManager>& type) {
    type.Field("avatarAnimator", &GachaManager::avatarAnimator);
}

void GachaManager::DoInitialize() {
    hasGachaRemain = !GetChooseableSkins().empty();
    gachaCost = CostOfDraw(GameSave::I().GachaCount() + 1);
    if (avatarAnimator) avatarAnimator->DoInitialize();
}

void GachaManager::OnGacha(const GachaResult& callback) {
    std::vector<SkinData> pool = GetChooseableSkins();
    if (pool.empty()) return callback(false, std::nullopt);
    const SkinData skin = ListExtension::Random(pool);

    GameSave& save = GameSave::I();
    // Too few coins: the drawn cat is reported with the failure, but nothing is spent, unlocked or
    // counted.
    if (save.Coin() < gachaCost) return callback(false, skin);
    save.SpendCoin(gachaCost);
    save.UnlockSkin(skin);
    const int count = save.GachaCount();
    save.SetGachaCount(count + 1);
    // With 3 draws made before, this was the 4th and the next is the 5th, hence 3 + 2.
    // DoInitialize gets the same number from the new count, 4 + 1.
    gachaCost = CostOfDraw(count + 2);
    // Asked again after the unlock, since the cat just won has left the pool.
    hasGachaRemain = !GetChooseableSkins().empty();

    SoundManager::I().PlaySound("unlock_skin");
    if (avatarAnimator) {
        avatarAnimator->ChangeSkin(skin.prefabName);
        avatarAnimator->PlayGachaShowUp();
    }
    Tweens::DelayedCall(MeowDelay, PlayMeow);
    callback(true, skin);
    LevelManager::I().ChangeAvatar(skin);
}

std::vector<SkinData> GachaManager::GetChooseableSkins() const {
    std::vector<SkinData> pool;
    std::ranges::copy_if(DataTableManager::AvatarConfig().records, std::back_inserter(pool), CanBeDrawn);
    return pool;
}

} // namespace Borvane
