#pragma once

#include "Engine/Core/Statics.h"
#include "Engine/Scene/World.h"
#include "Scripts/Namespace.h"

#include <fmt/core.h>

#include <mutex>

namespace Borvane {

/// Base of a manager of which there is one: `class GameSave : public SingletonComponent<GameSave>`.
template <class T>
class SingletonComponent : public Component {
public:
    /// The one that is active in the loaded scenes, or else a new one that lasts for the whole run. Throws when there
    /// are several.
    static T& I() {
        auto& slot = Static<Slot>();
        const std::scoped_lock lock(slot._lock);
        if (!slot._instance) slot.Instantiate();
        return *slot._instance;
    }

    static bool Instantiated() {
        auto& slot = Static<Slot>();
        const std::scoped_lock lock(slot._lock);
        return static_cast<bool>(slot._instance);
    }

protected:
    static void Deregister(const T& instance) {
        auto& slot = Static<Slot>();
        if (slot._instance.Get() != &instance)
            throw std::logic_error(
                fmt::format("Trying to destroy invalid instance of '{0}' singleton.", TypeName<T>()));
        slot._instance = nullptr;
    }

private:
    struct Slot {
        void Instantiate() {
            const auto found = World::FindAll<T>();
            if (found.size() > 1) FailAsDuplicate();
            if (found.size() == 1) {
                _instance = found.front();
                return;
            }

            // It wakes only once it is registered, so that its OnCreate can use the accessor.
            SceneObject& object = SceneObject::Create(std::string(TypeName<T>()));
            object.SetActive(false);
            Register(object.AddComponent<T>());
            object.MakePersistent();
            object.SetActive(true);
        }

        void Register(Ref<T> instance) {
            if (std::ranges::count(awoken, instance) > 0) return;
            if (_instance) FailAsDuplicate();
            _instance = awoken.emplace_back(instance);
        }

        [[noreturn]] static void FailAsDuplicate() {
            throw std::logic_error(fmt::format("More than one '{0}' singleton in the scene.", TypeName<T>()));
        }

        std::recursive_mutex _lock;
        Ref<T> _instance;
        std::vector<Ref<T>> awoken;
    };
};

} // namespace Borvane
