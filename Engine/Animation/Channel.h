#pragma once

#include "Engine/Core/JsonNode.h"

namespace Engine {

struct Type;

/// One thing that an animation changes on one object: a number, which blends, or any other value, which steps. Each
/// axis of a vector and each part of a colour is a channel of its own.
struct Channel {
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Field };

    /// The first track that names it, for errors.
    JsonNode source;
    std::string path;
    Kind kind = Kind::Field;
    std::string component;
    std::string field;
    /// The type of the whole property.
    const Type* type = nullptr;
    /// Which of the property's numbers it is. Empty for a value that steps.
    std::optional<int> axis;

    bool Is(const Channel& other) const {
        return path == other.path && kind == other.kind && component == other.component && field == other.field &&
               axis == other.axis;
    }
};

} // namespace Engine
