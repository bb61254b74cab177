/*
 * Numbers the screens and dialogs, for lookups such as GameManager::GetUIString. The values are
 * explicit, so reordering entries changes none, and one byte limits them to 255.
 */
#pragma once

#include <cstdint>

namespace Borvane {

enum class eUIID : std::uint8_t {
    MainUI = 10,
    GameplayUI = 20,
    SkinDialog = 21,
    PowerUpDialog = 22,
    GachaUI = 23,
    ApartmentUI = 24,
    ApartmentRewardDialog = 25,
    DailyRewardDialog = 26,
    NewSkinDialog = 27,
    SettingDialog = 28,
    NotifyDialog = 29,
    ReviveDialog = 30,
    ShopUI = 31,
    LoadingDialog = 32,
    ResultDialog = 33,
    HouseDialog = 34,
    ProgressLoadingDialog = 35,
};

} // namespace Borvane
