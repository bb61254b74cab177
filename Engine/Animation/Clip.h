#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/JsonNode.h"

#include <map>

namespace Engine {

/// A number over time. Unless it has a key at time 0, it sets out from rest.
struct Curve {
    /// What a key's value means: the number itself, or what is added to its rest value, or what multiplies that.
    enum class Mode { Absolute, Offset, Factor };

    struct Key {
        float time;
        float value;
        /// Of the way to this key.
        Ease ease;
    };

    float At(float time, float rest) const;

    std::size_t channel;
    Mode mode;
    std::vector<Key> keys;
};

/// Any other value over time.
struct Steps {
    struct Key {
        float time;
        std::shared_ptr<const void> value;
    };

    /// Null before the first key.
    const void* At(float time) const;

    std::size_t channel;
    std::vector<Key> keys;
};

/// A skeleton's animation, or an animator's state together with the ways into and out of it.
struct Clip {
    struct Event {
        float time;
        JsonNode binding;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    /// How long the pose before it takes to give way.
    float fade = 0;
    std::vector<Curve> curves;
    std::vector<Steps> steps;
    std::vector<Event> events;

    std::string trigger;
    /// It is entered when the booleans come to have these values.
    std::map<std::string, bool, std::less<>> when;
    const Clip* next = nullptr;
};

} // namespace Engine
