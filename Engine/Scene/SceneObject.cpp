/*
 * Keeps the tree of objects, in which each parent owns its children through unique pointers. Moves
 * are made of Detach and Adopt, which change only the links; their callers then see to activity
 * and placement. RefreshActivity works out who is active and tells the components concerned.
 * Destroy runs those calls first, then empties the references and hands the memory to the World.
 * Changes to the structure are reported through World::Rearrange.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/World.h"

#include <utility>

namespace Engine {
namespace {

// Gives the size of the list if the object is not in it.
template <class T>
auto PositionOf(const std::vector<std::unique_ptr<T>>& owned, const T* wanted) {
    return std::ranges::find(owned, wanted, &std::unique_ptr<T>::get) - owned.begin();
}

// The object must be in the list. The others keep their order, and the caller becomes the owner.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owned, const T* wanted) {
    const auto position = owned.begin() + PositionOf(owned, wanted);
    auto taken = std::move(*position);
    owned.erase(position);
    return taken;
}

SceneObject& ParentOrMainScene(const Ref<SceneObject>& parent) {
    return parent ? *parent : World::Get().MainScene().Object();
}

/// The objects of this name that lie the fewest levels below the given ones.
std::vector<SceneObject*> NearestNamed(std::vector<SceneObject*> level, std::string_view name) {
    std::vector<SceneObject*> matches;
    while (matches.empty() && !level.empty()) {
        // The exchange empties `level`, so that it can collect the next level while the old one is
        // walked.
        for (const SceneObject* object : std::exchange(level, {}))
            for (int i = 0; i < object->ChildCount(); ++i)
                (object->Child(i).name == name ? matches : level).push_back(&object->Child(i));
    }
    return matches;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    // A new object starts inactive, and the refresh lets it take on its parent's state.
    SceneObject& object = ParentOrMainScene(parent).Adopt(Make(std::move(name)));
    object.RefreshActivity();
    return object;
}

// The order matters. CloneTree makes the whole tree and notes each original's copy, then the
// fields are copied, so that references to objects further down find their copies too. Only then
// does the clone join the tree, so its components are first called with their fields in place.
SceneObject& SceneObject::Clone(Ref<SceneObject> newParent) const {
    CloneMap clones;
    auto tree = CloneTree(clones);
    for (const Ref<Component>& original : GetComponentsInChildren<Component>()) {
        auto* copy = static_cast<Component*>(clones.at(original.Get()));
        if (const auto copyFields = original->GetType().copy) copyFields(copy->Address(), original->Address(), clones);
    }

    SceneObject& clone = ParentOrMainScene(newParent).Adopt(std::move(tree));
    clone.RefreshActivity();
    return clone;
}

void SceneObject::Destroy() {
    // Marked before anything else, so that a component which destroys the object again during
    // these calls returns here.
    if (std::exchange(dying, true) || !IsAlive()) return;
    // With `dying` set the whole tree counts as inactive, and its components are told so while
    // references still work.
    RefreshActivity();
    // The list holds references, since one component's Retire may destroy another.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>())
        if (component) component->Retire();
    ExpireTree();
    // An object without a parent has no owner in the tree to be taken from.
    if (parent)
        World::Get().Bury(Detach());
    else
        World::Get().Rearrange();
}

void SceneObject::MakePersistent() {
    SetParent(World::Get().PersistentScene().Object(), Keep::WorldPlacement);
}

Ref<Scene> SceneObject::GetScene() const {
    return GetComponentInParents<Scene>();
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

// Counted by Level(), the world's object is 0, a scene's object 1 and a top object 2. The third
// step up from level 2 is null, so it reports no parent; from level 3 it is the world's object, so
// the parent is given.
Ref<SceneObject> SceneObject::Parent() const {
    // Above the top of a scene stand only the scene's own object and the world's.
    const bool isAtTop = !parent || !parent->parent || !parent->parent->parent;
    return isAtTop ? nullptr : parent;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (dying || !IsAlive()) throw EmptyReference(TypeName<SceneObject>());
    // Without a new parent it goes to the top of the scene it is in now, not of the main scene as
    // in Create.
    SceneObject& target = newParent ? *newParent : GetScene()->Object();
    if (&target == parent) return;
    // The walk starts at the target itself, so this also refuses an object as its own parent.
    for (const SceneObject* above = &target; above; above = above->parent)
        if (above == this) throw std::logic_error("'" + name + "' cannot become a child of itself");

    // Has to be read while the old parent is still in place.
    const Vec3 position = transform.Position(), rotation = transform.Rotation(), scale = transform.Scale();
    target.Adopt(Detach());
    // The local values stay, but the cached matrices belong to the old parent. With plain parents,
    // a local x of 10 that moves from a parent at 100 to one at 300 goes from 110 to 310 in the
    // world. To keep 110, WorldPlacement makes the local x -190.
    transform.Invalidate();
    if (keep == Keep::WorldPlacement) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetScale(scale);
    }
    RefreshActivity();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list(children.size());
    std::ranges::transform(children, list.begin(), &std::unique_ptr<SceneObject>::get);
    return list;
}

// The hint is checked before use and may be out of date at any time. The search through the list
// runs only when it is wrong.
int SceneObject::SiblingIndex() const {
    if (indexHint >= parent->ChildCount() || &parent->Child(indexHint) != this)
        indexHint = static_cast<int>(PositionOf(parent->children, this));
    return indexHint;
}

// Both must hang in the same tree. The deeper one is first lifted to the other's level: with
// levels 4 and 2, `mine` climbs twice. Then both climb until they are siblings, whose order
// decides.
bool SceneObject::ComesBefore(const SceneObject& other) const {
    const int deeperBy = Level() - other.Level();
    const SceneObject *mine = this, *theirs = &other;
    for (int level = deeperBy; level > 0; --level) mine = mine->parent;
    for (int level = deeperBy; level < 0; ++level) theirs = theirs->parent;
    // One lies above the other, or they are the same. The upper one comes first, and an object
    // does not come before itself.
    if (mine == theirs) return deeperBy < 0;
    while (mine->parent != theirs->parent) mine = mine->parent, theirs = theirs->parent;
    return mine->SiblingIndex() < theirs->SiblingIndex();
}

void SceneObject::SetSiblingIndex(int index) {
    World::Get().Rearrange();
    auto& siblings = parent->children;
    auto self = TakeOut(siblings, this);
    // The count is taken without the object itself. Among 4 siblings 3 remain, so an index of 9
    // becomes 3, the last place, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto matches = FindAll(path);
    // Of several equally near matches the first in the walk is taken, without an error.
    return matches.empty() ? nullptr : matches.front();
}

// Each name is searched from all matches of the one before, taken together. For "Panel/Close" the
// first pass cuts 0 to 5 and the second 6 to 11; then `start` is 12, past the size of 11, and the
// loop ends. "." skips the loop and gives the object itself.
std::vector<Ref<SceneObject>> SceneObject::FindAll(std::string_view path) const {
    std::vector matches{const_cast<SceneObject*>(this)};
    for (std::size_t start = 0; path != "." && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        matches = NearestNamed(std::move(matches), path.substr(start, end - start));
        start = end + 1;
    }
    return {matches.begin(), matches.end()};
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    component.Create();
    component.Refresh();
    return component;
}

// Takes the first component whose type, or a base of it, has the name.
Ref<Component> SceneObject::FindComponent(std::string_view typeName) const {
    for (const auto& component : components)
        for (const Type* type = &component->GetType(); type; type = type->base)
            if (type->name == typeName) return component.get();
    return {};
}

std::unique_ptr<SceneObject> SceneObject::Make(std::string name) {
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

// Builds a detached, inactive copy without calling any component. The declared fields are left to
// Clone.
std::unique_ptr<SceneObject> SceneObject::CloneTree(CloneMap& clones) const {
    auto clone = Make(name);
    clones[this] = clone.get();
    clone->layer = layer;
    clone->activeSelf = activeSelf;
    // Written directly, since a new transform is stale anyway and has nobody to notify yet.
    clone->transform.position = transform.position;
    clone->transform.rotation = transform.rotation;
    clone->transform.scale = transform.scale;
    for (const auto& component : components) {
        Component& copy = clone->Attach(*component->type);
        copy.enabled = component->enabled;
        clones[component.get()] = &copy;
    }
    for (const auto& child : children) clone->Adopt(child->CloneTree(clones));
    return clone;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    World::Get().Rearrange();
    child->parent = this;
    // The place it is about to take: behind 3 siblings that is 3.
    child->indexHint = ChildCount();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    World::Get().Rearrange();
    return TakeOut(std::exchange(parent, nullptr)->children, this);
}

// Sets the links but calls nothing on the component, so that CloneTree can use it before the
// fields are there.
Component& SceneObject::Attach(const ComponentType& type) {
    World::Get().Rearrange();
    Component& component = *components.emplace_back(type.make());
    component.object = this;
    component.type = &type;
    return component;
}

void SceneObject::Discard(Component& component) {
    World::Get().Rearrange();
    World::Get().Bury(TakeOut(components, &component));
}

void SceneObject::RefreshActivity() {
    // Every flag is set before any component is told, since a component may look at the others, or change them again.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // Every affected component is created before any is refreshed. A call may destroy others,
    // hence the check.
    for (const Ref<Component>& component : affected)
        if (component) component->Create();
    for (const Ref<Component>& component : affected)
        if (component) component->Refresh();
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool shouldBeActive = activeSelf && !dying && (!parent || parent->active);
    // What lies below depends on this object only through `active`, so if that stays the same the
    // walk can stop. Switching off a parent does not touch a child that was off already.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

// Destroy marked only the top; here everything below is marked as well, so that nothing in it can
// become active or move again.
void SceneObject::ExpireTree() {
    dying = true;
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireTree();
}

} // namespace Engine
