#pragma once

#include "Backend/Clock.h"
#include "Backend/Progress.h"

#include <string>

namespace Backend {

/// Where a rewarded ad is shown. The numbers are the SDK's "typeAds".
enum class AdPosition { Normal, Shop, Interstitial, FirstInterstitial };

/// What the SDK says of a rewarded ad before it shows it.
struct Placement {
    AdPosition position = AdPosition::Normal;
    /// The type of cooldown that the reward starts, or nothing.
    std::string cooldown;
};

struct Account {
    std::string id;
    std::string gamePackageId;
    std::string deviceId;
    /// The name by which the ad network and the offerwalls know the player.
    std::string adsId;
    int platform = 0;
    Progress progress;
    int win = 0;
    int lose = 0;
    Placement nextView;
    Time createdAt;
    Time lastLogin;
    /// The view that the reward request paid since the last announcement. It answers for it again, unpaid, since
    /// that answer may have been lost.
    std::string collectedView;
};

/// A rewarded ad that the network says was watched to its end.
struct View {
    enum class State { Reported, Paid, Received };

    std::string id;
    std::string accountId;
    Placement placement;
    State state = State::Reported;
    /// The money that was paid for it.
    int amount = 0;
};

/// A purchase that has been credited.
struct Order {
    std::string id;
    std::string accountId;
    std::string productId;
    /// Whether the client has been told "COMPLETED".
    bool completed = false;
};

} // namespace Backend
