/*
 * Builds the template as the first object of an inactive scene of its own, which then owns it.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/ObjectLoader.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Asset<Template> Template::Load(const AssetEntry& entry) {
    auto loaded = std::make_shared<Template>();
    // Passing the key as the name keeps a nested template's key from taking its place.
    loaded->root = ObjectLoader::Load(entry.key, {entry.ReadJson()}, entry.key).Object().Child(0);
    return loaded;
}

} // namespace Engine
