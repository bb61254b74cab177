#pragma once

#include "Scripts/EventSystem/EventDispatcher.h"

namespace Borvane {

/// How components reach the bus. A listener registers in OnEnable and removes the same callback in OnDisable:
///
///     RegisterListener(EventID::CoinChanged, {this, &ShopUI::OnCoinChanged});
inline namespace EventDispatcherExtension {

inline void RegisterListener(EventID id, EventCallback callback) {
    EventDispatcher::I().RegisterListener(id, std::move(callback));
}

inline void RemoveListener(EventID id, const EventCallback& callback) {
    EventDispatcher::I().RemoveListener(id, callback);
}

inline void PostEvent(Component& sender, EventID id, const EventParam& param = {}) {
    EventDispatcher::I().PostEvent(id, sender, param);
}

} // namespace EventDispatcherExtension
} // namespace Borvane
