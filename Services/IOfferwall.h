#pragma once

#include "Engine/Core/Signal.h"

#include <map>
#include <memory>
#include <string>

namespace Services {

/// What an offerwall tells, always in a later frame than the call that it answers.
struct OfferwallEvents {
    Engine::Signal<> connected;
    Engine::Signal<std::string> connectWarning;
    Engine::Signal<std::string> connectFailed;
    /// A placement's content has been asked for: whether there is any.
    Engine::Signal<bool> requestSucceeded;
    Engine::Signal<std::string> requestFailed;
    /// Follows a successful request that found content.
    Engine::Signal<> contentReady;
    Engine::Signal<> shown;
    /// The player has closed the wall.
    Engine::Signal<> closed;
    Engine::Signal<std::string> failedToShow;
};

/// A wall of offers, such as tasks and surveys, for which the back-end pays the player.
class IOfferwall {
public:
    virtual ~IOfferwall() = default;

    /// Connects for the player whom the back-end knows by this id: connected, or connectFailed.
    virtual void Start(const std::string& appKey, const std::string& userId) = 0;
    virtual bool IsConnected() const = 0;
    /// A grouping of players for the offers that they see, or -1 for none.
    virtual void SetUserSegment(int segment) = 0;

    /// Asks for the content of a placement: requestSucceeded, then contentReady if there is content; or requestFailed.
    virtual void Request(const std::string& placement) = 0;
    /// Shows the wall of the placement, or of the default one when it is empty: shown, and closed once the player
    /// closes it; or failedToShow. The parameters go on to the back-end with each offer.
    virtual void Show(const std::string& placement, const std::map<std::string, std::string>& customParameters,
                      bool closeOnRedirect) = 0;

    OfferwallEvents events;
};

/// The two walls that a game may show.
struct Offerwalls {
    std::shared_ptr<IOfferwall> tapJoy;
    std::shared_ptr<IOfferwall> fyber;
};

} // namespace Services
