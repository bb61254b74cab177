#pragma once

#include "Engine/Core/Current.h"
#include "Engine/Scene/CallList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

#include <map>

namespace Engine {

enum class Include { ActiveOnly, Inactive };

/// Owns the scenes, and makes the calls that their components get in a frame.
class World : public Current<World> {
public:
    World();
    ~World();

    /// Lets scenes and templates name these components, by the names of their classes.
    template <class... Components>
    static void Register() {
        (Get().AddComponentType(ComponentType::Of<Components>()), ...);
    }
    const ComponentType* FindComponentType(std::string_view name) const;

    /// The components of a type in the loaded scenes. Templates are not among them.
    template <class T>
    static std::vector<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
        std::vector<Ref<T>> found;
        for (const Ref<Scene>& scene : LoadedScenes()) scene->Object().Collect(found);
        if (include == Include::ActiveOnly)
            std::erase_if(found, [](const Ref<T>& c) { return !c->Object().IsActive(); });
        return found;
    }

    template <class T>
    static Ref<T> FindAny(Include include = Include::ActiveOnly) {
        const auto found = FindAll<T>(include);
        return found.empty() ? nullptr : found.front();
    }

    static std::vector<Ref<Scene>> LoadedScenes();
    /// Where objects go that are given no parent: the last scene loaded as a single one.
    Scene& MainScene() const { return mainScene ? *mainScene : *persistentScene; }
    Scene& PersistentScene() const { return *persistentScene; }
    /// An empty scene that is not active yet.
    Scene& AddScene(std::string name);
    void ReplaceScenesWith(Scene& scene);

    /// Starts the components that are new, and calls all that take part in the phase.
    void Run(Phase phase);
    void StartNewComponents();
    void AnnounceFocus(bool hasFocus);
    void AnnounceQuit();
    void FreeDestroyed();
    /// Destroys every object, all as one: each can still use the others in its OnDestroy.
    void DestroyAll();
    /// Changes whenever an object anywhere gains or loses a parent, a child or a component, or moves among its
    /// siblings, and whenever anything is destroyed: what was alive at one reading is alive while it stays the same.
    std::uint64_t Arrangement() const { return arrangement; }

private:
    friend class Component;
    friend class SceneObject;

    void AddComponentType(const ComponentType& type);
    CallList& ListFor(Phase phase) { return lists[static_cast<std::size_t>(phase)]; }
    void Enlist(Component& component);
    void Delist(Component& component);
    void Bury(std::unique_ptr<Tracked> destroyed) { graveyard.push_back(std::move(destroyed)); }
    void Rearrange() { ++arrangement; }

    std::map<std::string_view, const ComponentType*> componentTypes;
    std::array<CallList, 3> lists;
    std::vector<Ref<Component>> unstarted;
    std::vector<std::unique_ptr<Tracked>> graveyard;
    /// Its children are the scenes' objects.
    std::unique_ptr<SceneObject> root;
    Ref<Scene> persistentScene;
    Ref<Scene> mainScene;
    std::uint64_t arrangement = 0;
};

} // namespace Engine
