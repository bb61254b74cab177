#pragma once

#include "Engine/Animation/Channel.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Engine {

/// A channel on one tree of objects. It may be read and written for as long as it exists.
class BoundChannel {
public:
    /// Throws a ContentError when the object or its component is missing.
    BoundChannel(const Channel& channel, const SceneObject& root);

    bool Exists() const;

    /// For a channel that blends.
    float Number() const;
    void SetNumber(float number) const;

    /// For a channel that steps: a value of the channel's type.
    std::shared_ptr<const void> CopyOfValue() const;
    void SetValue(const void* value) const;

private:
    Vec3 Placement() const;

    const Channel* channel;
    Ref<SceneObject> object;
    Ref<Component> component;
    void* field = nullptr;
    /// The world's arrangement when it last was found to exist.
    mutable std::optional<std::uint64_t> existedIn;
};

} // namespace Engine
