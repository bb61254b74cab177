/*
 * Keeps the scenes as children of one root object and calls their components phase by phase. A new
 * component waits in a queue until StartNewComponents, which Run calls ahead of the phase's own
 * list, enters it in the call lists and calls its OnStart. What is handed to Bury stays in memory
 * until FreeDestroyed.
 */
#include "Engine/Scene/World.h"

#include "Engine/Core/Log.h"

#include <utility>

namespace Engine {

World::World()
    : lists{CallList(Phase::PhysicsStep, &Component::OnPhysicsStep), CallList(Phase::Update, &Component::OnUpdate),
            CallList(Phase::LateUpdate, &Component::OnLateUpdate)},
      root(SceneObject::Make("World")) {
    root->RefreshActivity();
    persistentScene = AddScene("Persistent");
    persistentScene->Object().SetActive(true);
}

World::~World() {
    DestroyAll();
}

const ComponentType* World::FindComponentType(std::string_view name) const {
    const auto found = componentTypes.find(name);
    return found == componentTypes.end() ? nullptr : found->second;
}

std::vector<Ref<Scene>> World::LoadedScenes() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& object : Get().root->children)
        if (object->IsActive()) scenes.push_back(object->GetScene());
    return scenes;
}

Scene& World::AddScene(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name), *root);
    // LoadedScenes lists only active scenes, so FindAll misses this one until it is activated.
    object.SetActive(false);
    return object.AddComponent<Scene>();
}

void World::ReplaceScenesWith(Scene& scene) {
    // Set before the loop, which would otherwise destroy the new main scene if it is already
    // active.
    mainScene = scene;
    for (const Ref<Scene>& other : LoadedScenes())
        if (other && other != mainScene && other != persistentScene) other->Object().Destroy();
}

void World::Run(Phase phase) {
    StartNewComponents();
    ListFor(phase).Run();
}

void World::StartNewComponents() {
    while (!unstarted.empty()) {
        // An OnStart that creates components appends to the emptied queue, not to the batch being
        // walked; the outer loop then takes them.
        for (const Ref<Component>& waiting : std::exchange(unstarted, {})) {
            Component* component = waiting.Get();
            // A component that is not running leaves the queue with started still false. For the
            // others the flag is set first, or Enlist would queue them again.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            Enlist(*component);
            Guarded([component] { component->OnStart(); });
        }
    }
}

void World::AnnounceFocus(bool hasFocus) {
    for (const Ref<Component>& component : FindAll<Component>())
        if (component) Guarded([&] { component->OnFocus(hasFocus); });
}

void World::AnnounceQuit() {
    for (const Ref<Component>& component : FindAll<Component>())
        if (component) Guarded([&] { component->OnQuit(); });
}

void World::FreeDestroyed() {
    std::exchange(graveyard, {}).clear();
}

void World::DestroyAll() {
    root->Destroy();
    root->children.clear();
    FreeDestroyed();
}

void World::AddComponentType(const ComponentType& type) {
    const std::string_view name = type.description.name;
    // Registering the same type twice is harmless, as emplace keeps the first entry and the
    // addresses match.
    if (componentTypes.emplace(name, &type).first->second != &type)
        throw std::logic_error(fmt::format("Two classes of components are called {}", name));
}

void World::Enlist(Component& component) {
    if (!component.started) return unstarted.push_back(component);
    for (CallList& list : lists) list.Add(component);
}

void World::Delist(Component& component) {
    for (CallList& list : lists) list.Remove(component);
}

} // namespace Engine
