/*
 * Answers questions about the scene tree and the canvases, worked out anew at each call, with
 * nothing stored. FindShown walks the loaded scenes, and NameOf uses it in turn to check that a
 * short name is unambiguous. TapObstacle takes the middle of VisibleArea and asks who would get a
 * touch there.
 */
#include "Tools/Playtest/Onlooker.h"

#include "Engine/Render/WorldLabel.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/TouchRouter.h"

namespace Playtest {

using namespace Engine;

namespace {

bool IsShown(SceneObject& object) {
    if (!object.IsActive()) return false;
    // An object outside the UI has no placement, and counts as shown while it is active.
    const auto placement = Placement::Of(object);
    return !placement || placement->IsVisible();
}

// Matches from the right. For "Shop/Close" the object must be Close, and then its ancestors are
// tried for Shop, so levels between them do not matter.
bool HasName(Ref<SceneObject> object, std::string_view name) {
    const auto slash = name.rfind('/');
    if (object->name != name.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    while ((object = object->Parent()))
        if (HasName(object, name.substr(0, slash))) return true;
    return false;
}

void CollectShown(const SceneObject& parent, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        // An inactive child hides its whole branch; one that is only invisible does not, and its
        // children are still searched.
        if (!child->IsActive()) continue;
        if (HasName(child, name) && IsShown(*child)) found.push_back(child);
        CollectShown(*child, name, found);
    }
}

bool IsRoot(const SceneObject& object) {
    return !object.Parent() || object.FindComponent("Canvas") || object.FindComponent("BaseUIComp");
}

} // namespace

std::vector<Ref<SceneObject>> FindShown(std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Scene>& scene : World::LoadedScenes()) CollectShown(scene->Object(), name, found);
    return found;
}

std::vector<Ref<SceneObject>> ShownLabelsAndControls() {
    std::vector<Ref<SceneObject>> objects;
    Canvases::Visit([&](Widget& widget, const Placement& placement) {
        const bool counts = dynamic_cast<Label*>(&widget) || dynamic_cast<Control*>(&widget);
        if (counts && placement.IsVisible()) objects.emplace_back(widget.Object());
    });
    // Drops neighbouring repeats, such as an object whose label and control are visited in turn.
    // Sorting first would lose the order.
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    return objects;
}

std::string NameOf(SceneObject& object) {
    std::string path = object.name;
    Ref<SceneObject> root = object;
    while (!IsRoot(*root)) {
        root = root->Parent();
        path.insert(0, root->name + "/");
    }
    const std::string brief = root->name + "/" + object.name;
    // Shop/Row/Buy is shortened to Shop/Buy if that finds just one shown object.
    return root != object && FindShown(brief).size() == 1 ? brief : path;
}

std::optional<Rect> VisibleArea(SceneObject& object) {
    const auto placement = Placement::Of(object);
    // Cut to the clip, so that the middle of a half-hidden row lies in the part still seen.
    return placement ? std::optional(placement->ScreenRect().Intersection(placement->clip)) : std::nullopt;
}

std::optional<std::string> TextOf(SceneObject& object) {
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>()) {
        if (!component->IsRunning()) continue;
        // An empty label ends the search too, with an empty text rather than nothing.
        if (const auto label = component.As<Label>()) return label->text;
        if (const auto label = component.As<WorldLabel>()) return label->text;
    }
    return std::nullopt;
}

std::optional<std::string> TapObstacle(SceneObject& object) {
    const auto area = VisibleArea(object);
    const Ref<Control> control = object.GetComponentInParents<Control>();
    if (!area || !control) return "it is not a control";

    const Ref<Widget> target = Canvases::TargetAt(area->Center());
    if (!target) return "it takes no touches";
    // A label inside a button passes, since it is the control above it that is compared.
    if (TouchRouter::ControlAt(area->Center()) != control) return NameOf(target->Object()) + " would get the touch";
    if (!control->CanBeUsed()) return "it is switched off";
    return std::nullopt;
}

} // namespace Playtest
