#pragma once

#include "Engine/Animation/Channel.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Assets/Assets.h"

namespace Engine {

/// Named clips, in the form that Assets/README.md describes. All who play them share one copy.
struct Animation {
    static constexpr AssetKind Kind = AssetKind::Animation;
    static Asset<Animation> Load(const AssetEntry& entry);

    /// Null when there is none of this name.
    const Clip* Find(std::string_view name) const;

    std::vector<Channel> channels;
    std::vector<Clip> clips;
    /// Null when the objects stay at rest until they are told otherwise.
    const Clip* defaultClip = nullptr;
};

} // namespace Engine
