/*
 * Keeps a list of shared callback entries for each event and calls them when the event is posted.
 * A post walks a copy of the list, whose pointers lead to the same callbacks as the map's.
 * Removing therefore sets the callback itself to null, which a post in progress sees too, and
 * Sweep then erases the null entries from the map.
 */
#include "Scripts/EventSystem/EventDispatcher.h"

#include "Engine/Core/Log.h"

namespace Borvane {

void EventDispatcher::RegisterListener(EventID id, EventCallback callback) {
    if (!callback) return Log::Info("AddListener, event {0}, callback = null !!", EnumName(id));
    if (id == EventID::None) return Log::Info("RegisterListener, event = None !!");
    _listenersDict[id].push_back(std::make_shared<EventCallback>(std::move(callback)));
}

void EventDispatcher::RemoveListener(EventID id, const EventCallback& callback) {
    if (id == EventID::None) return Log::Info("RemoveListener, event = None !!");
    if (!callback) return Log::Info("RemoveListener, event {0}, callback = null !!", EnumName(id));
    if (!_listenersDict.contains(id))
        return Log::Warning("RemoveListener, event : {0}, no listener found", EnumName(id));

    const auto& entries = _listenersDict[id];
    const auto first = std::ranges::find_if(entries, [&](const Entry& entry) { return *entry == callback; });
    if (first != entries.end()) **first = nullptr;
    Sweep();
}

void EventDispatcher::PostEvent(EventID id, const Ref<Component>& sender, const EventParam& param) {
    if (id == EventID::None) return Log::Info("PostEvent, event = None !!");
    if (!sender) return Log::Info("PostEvent, event {0}, sender = null !!", EnumName(id));
    if (!_listenersDict.contains(id)) return;

    Component& from = *sender;
    // The copy keeps the loop valid when a listener registers, removes or throws, as these change
    // the list in the map.
    for (const Entry& entry : std::vector(_listenersDict[id])) {
        try {
            (*entry)(from, param);
        } catch (const std::exception& error) {
            Log::Error("Error when PostEvent : {0}, message : {1}", EnumName(id), error.what());
            *entry = nullptr;
            Sweep();
        }
    }
}

void EventDispatcher::ClearAllListener() {
    // Emptying the callbacks first also reaches a post in progress, which clearing the map alone
    // would not.
    for (const auto& [id, entries] : _listenersDict)
        for (const Entry& entry : entries) *entry = nullptr;
    _listenersDict.clear();
}

void EventDispatcher::RemoveRedundancies() {
    // Sweep looks for entries equal to nullptr, so those that merely test false are set to it
    // first.
    for (const auto& [id, entries] : _listenersDict)
        for (const Entry& entry : entries)
            if (!*entry) *entry = nullptr;
    Sweep();
}

void EventDispatcher::Sweep() {
    for (auto& [id, entries] : _listenersDict)
        std::erase_if(entries, [](const Entry& entry) { return *entry == nullptr; });
    // Dropping empty lists keeps ListenerCount a count of events that have listeners.
    std::erase_if(_listenersDict, [](const auto& event) { return event.second.empty(); });
}

} // namespace Borvane
