#include "Engine/Animation/Skin.h"

#include <fmt/core.h>

namespace Engine {

void Skin::Describe(TypeBuilder<Skin>& type) {
    type.Field("atlas", &Skin::atlas).Field("name", &Skin::name).Method("Wear", &Skin::Wear);
}

void Skin::Wear(const std::string& skinName) {
    for (const Ref<Component>& slot : Object().GetComponentsInChildren<Component>()) {
        // Going by the field serves the renderers of the stage and the images of the UI alike.
        const Field* sprite = slot->GetType().FindField("sprite");
        if (!sprite) continue;
        const std::string key = fmt::format("{}/{}.{}", atlas, skinName, slot->Object().name);
        sprite->type().read(sprite->locate(slot->Address()), JsonNode::Parse(ToJson(key), Object().Path()), {});
    }
    name = skinName;
}

void Skin::OnCreate() {
    if (!name.empty()) Wear(name);
}

} // namespace Engine
