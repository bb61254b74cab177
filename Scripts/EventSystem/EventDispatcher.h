#pragma once

#include "Engine/Core/Callback.h"
#include "Scripts/Utilities/SingletonComponent.h"

#include <any>

namespace Borvane {

enum class EventID { None, CoinChanged, DiamondChanged, ApartmentRewardChanged };

using EventParam = std::vector<std::any>;
/// `{this, &ShopUI::OnCoinChanged}`, for `void OnCoinChanged(Component& sender, const EventParam& param)`.
using EventCallback = Callback<Component&, const EventParam&>;

/// The bus for the few changes that concern the whole game. Misuse is logged and otherwise ignored.
class EventDispatcher final : public SingletonComponent<EventDispatcher> {
public:
    /// A callback that is registered twice is called twice.
    void RegisterListener(EventID id, EventCallback callback);
    /// Removes the first entry that equals the callback.
    void RemoveListener(EventID id, const EventCallback& callback);

    /// Calls the listeners at once, in order. One that is removed meanwhile is not called, one that is added waits for
    /// the next post, and one that throws is dropped.
    void PostEvent(EventID id, const Ref<Component>& sender, const EventParam& param = {});

    void ClearAllListener();
    /// The number of events that have listeners.
    int ListenerCount() const { return static_cast<int>(_listenersDict.size()); }
    /// Removes the callbacks of objects that have been destroyed.
    void RemoveRedundancies();

private:
    /// A post holds on to the entries that it began with, so an entry is removed by emptying it.
    using Entry = std::shared_ptr<EventCallback>;

    void Sweep();

    std::map<EventID, std::vector<Entry>> _listenersDict;
};

} // namespace Borvane
