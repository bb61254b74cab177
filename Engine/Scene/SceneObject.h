#pragma once

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Transform.h"

#include <span>
#include <string>

namespace Engine {

class Scene;

/// What stays the same when an object gets another parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// A node of a scene. It owns its components and its children; everything else holds a Ref to it.
class SceneObject final : public Tracked {
public:
    /// Without a parent it stands at the top of the main scene.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});

    /// Copies the object, its children and their components' declared fields. References within the copied tree point
    /// at the copies.
    SceneObject& Clone(Ref<SceneObject> newParent = {}) const;

    /// Disables and destroys the object and all below it, at once: references to them read as empty from here on. Their
    /// memory lasts to the end of the frame, so a component may destroy its own object.
    void Destroy();

    /// Moves the object to the top of a scene that is never unloaded.
    void MakePersistent();
    Ref<Scene> GetScene() const;

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, and so is everything above it.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Empty at the top of a scene.
    Ref<SceneObject> Parent() const;
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::LocalPlacement);

    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy of the list, which stays as it is when children come and go.
    std::vector<Ref<SceneObject>> Children() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }
    /// In the order of the hierarchy, where an object is followed by its children and then by its next sibling.
    bool ComesBefore(const SceneObject& other) const;

    /// In "Panel/Close", each name is the nearest object of that name anywhere below the one before.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Likewise, and where several are equally near, all of them.
    std::vector<Ref<SceneObject>> FindAll(std::string_view path) const;
    /// The names from the top of the scene down to here, joined by slashes.
    std::string Path() const;

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// Valid until a component is added or destroyed.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// By the name of its class or of a described base.
    Ref<Component> FindComponent(std::string_view typeName) const;

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            // A final class is told by the type that made it, which costs less than a cast.
            if constexpr (std::is_final_v<T>) {
                if (component->type == &ComponentType::Of<T>()) return static_cast<T*>(component.get());
            } else if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return {};
    }

    /// On this object, or on the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParents<T>();
    }

    /// On this object and on all below it, active or not, parents first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    std::string name;
    /// What the physics layer of its colliders is called.
    std::string layer;
    Transform transform{*this};

private:
    friend class Component;
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        for (const auto& child : children) child->Collect(found);
    }

    int Level() const { return parent ? parent->Level() + 1 : 0; }
    static std::unique_ptr<SceneObject> Make(std::string name);
    std::unique_ptr<SceneObject> CloneTree(CloneMap& clones) const;
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(const ComponentType& type);
    void Discard(Component& component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void ExpireTree();

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    /// Where it last stood among its siblings, which may be thousands.
    mutable int indexHint = 0;
    bool activeSelf = true;
    bool active = false;
    bool dying = false;
};

/// Clones a template, or any other object.
inline Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Ref<SceneObject> parent = {}) {
    return original->Clone(std::move(parent));
}

/// Clones the component's object, and gives the clone's component. It is empty if that destroyed itself on creation.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = {}) {
    return original->Object().Clone(std::move(parent)).template GetComponent<T>();
}

namespace Detail {
Tracked* ResolveReference(const JsonNode& node, const ReadContext& context, std::string_view typeName,
                          Tracked* (*pick)(SceneObject&));
}

/// In JSON a reference is null, or names an object, on which a component is then looked for:
///
///     "."              the object that the field belongs to
///     "Panel/Close"    the nearest match below that object, or else below its parent, and so on upwards
///     "@Block"         the root of the template with that key
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& reference, const JsonNode& node, const ReadContext& context) {
        reference =
            static_cast<T*>(Detail::ResolveReference(node, context, TypeName<T>(), [](SceneObject& object) -> Tracked* {
                if constexpr (std::same_as<T, SceneObject>)
                    return &object;
                else
                    return object.GetComponent<T>().Get();
            }));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        const auto clone = clones.find(from.Get());
        to = clone == clones.end() ? from : Ref<T>(static_cast<T*>(clone->second));
    }
};

} // namespace Engine
