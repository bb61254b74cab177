#pragma once

#include "Backend/Progress.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

struct ShopItem {
    /// The store's product id.
    std::string packageId;
    std::string name;
    double price = 0;
    std::string currency;
    int coin = 0;
    int gem = 0;
    bool noAds = false;
};

/// The contents of Defaults.json, with the changes that its user names. README.md describes each setting.
struct Settings {
    /// `overrides` is a JSON merge patch. A mistake in it throws, with the path of the setting.
    explicit Settings(std::string_view overrides = "{}");

    /// Takes the overrides from a file.
    static Settings Load(const std::filesystem::path& file);

    std::chrono::seconds tokenLifetime;
    std::chrono::seconds requestDeadline;
    std::string sharedKey;
    /// JSON text of those members of the user object that are the same for every account.
    std::string publicMembers;
    std::map<std::string, std::chrono::seconds> cooldowns;
    int shopReward;
    int interstitialReward;
    Progress newAccount;
    std::vector<ShopItem> shop;
};

} // namespace Backend
