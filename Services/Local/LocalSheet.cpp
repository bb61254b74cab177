#include "Services/Local/LocalSheet.h"

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Label.h"

#include <stdexcept>

namespace Services {

using namespace Engine;

void LocalSheet::Describe(TypeBuilder<LocalSheet>& type) {
    type.Method("Choose", &LocalSheet::Choose);
}

Ref<LocalSheet> LocalSheet::Open(std::string_view key) {
    const Ref<SceneObject> object = Instantiate(key);
    object->MakePersistent();
    const Ref<LocalSheet> sheet = object->GetComponent<LocalSheet>();
    if (!sheet) throw std::logic_error(std::string(key) + " has no LocalSheet");
    return sheet;
}

void LocalSheet::SetText(std::string_view path, std::string text) {
    const Ref<SceneObject> object = Object().Find(path);
    const Ref<Label> label = object ? object->GetComponent<Label>() : nullptr;
    if (!label) throw std::logic_error(Object().Path() + " has no label " + std::string(path));
    // What a network sends is shown as it stands, never read as markup.
    label->richText = false;
    label->text = std::move(text);
}

void LocalSheet::Choose(std::string name) {
    if (onButton)
        onButton(std::move(name));
    else
        Close(std::move(name));
}

void LocalSheet::Close(std::string name) {
    if (choice.TrySetResult(std::move(name))) Object().Destroy();
}

void LocalSheet::OnDestroy() {
    choice.TrySetResult("Gone");
}

} // namespace Services
