#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A tree of objects to make clones of. It is never active, so its components get no calls.
struct Template {
    static constexpr AssetKind Kind = AssetKind::Template;
    static Asset<Template> Load(const AssetEntry& entry);

    /// It bears the template's key, unless the file names it.
    Ref<SceneObject> root;
};

/// Loads the template with this key and clones it.
inline Ref<SceneObject> Instantiate(std::string_view key, Ref<SceneObject> parent = {}) {
    return Instantiate(Assets::Load<Template>(key)->root, std::move(parent));
}

} // namespace Engine
