#pragma once

#include "Engine/Render/Sprite.h"

#include <string>
#include <vector>

namespace Services {

/// A made-up product that the local ad network advertises.
struct SampleProduct {
    static void Describe(Engine::TypeBuilder<SampleProduct>& type);

    std::string title;
    std::string body;
    std::string action;
    std::string advertiser;
    Engine::Asset<Engine::Sprite> picture;
    Engine::Asset<Engine::Sprite> icon;
    /// More pictures, for the formats that take several.
    std::vector<Engine::Asset<Engine::Sprite>> gallery;
    double stars = -1;
};

/// The settings "LocalAds": what the local ad network shows, and how long it takes.
struct LocalAdContent {
    static void Describe(Engine::TypeBuilder<LocalAdContent>& type);

    /// Seconds of real time.
    double initializeSeconds = 0;
    double loadSeconds = 0;
    /// How long a rewarded view must last before it earns its reward.
    double rewardSeconds = 0;
    /// Screen units of the UI per density-independent pixel.
    float unitsPerDp = 1;
    /// Text for the rewarded count-down, with "{0}" for the seconds left; and once it is over.
    std::string rewardCountDown;
    std::string rewardEarned;
    std::vector<SampleProduct> products;
};

} // namespace Services
