/*
 * A scene comes up in two steps: Read builds its objects inactive, and Wake switches them on. Open
 * does both at once, while Load can stop after the first and leave the second to Activate. Waiting
 * is done by coroutines that resume in a later frame.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/ObjectLoader.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

/// Not a method, so that it also completes when the scene has gone meanwhile.
Task<> DestroyInNextFrame(Ref<SceneObject> object) {
    co_await NextFrame();
    if (object) object->Destroy();
}

} // namespace

// The key is taken by value because the coroutine still needs it after the wait.
Task<Ref<Scene>> Scene::Load(std::string key, LoadMode mode, bool activate) {
    co_await Assets::ReadAhead(AssetKind::Scene, key);
    co_return activate ? Open(key, mode) : Read(key, mode);
}

Ref<Scene> Scene::Open(std::string_view key, LoadMode mode) {
    const Ref<Scene> scene = Read(key, mode);
    scene->Wake();
    return scene;
}

bool Scene::IsLoaded() const {
    return Object().IsActive();
}

Task<> Scene::Activate() {
    co_await NextFrame();
    Wake();
}

Task<> Scene::Unload() {
    return DestroyInNextFrame(Object());
}

Scene& Scene::Read(std::string_view key, LoadMode mode) {
    const JsonNode file = Assets::Entry(AssetKind::Scene, key).ReadJson();
    Scene& scene = ObjectLoader::Load(std::string(key), file["objects"].Elements());
    // Kept for Wake, which may run long after reading.
    scene.mode = mode;
    return scene;
}

void Scene::Wake() {
    // Comes before activation, so components here start only after this call has returned.
    if (mode == LoadMode::Single) World::Get().ReplaceScenesWith(*this);
    Object().SetActive(true);
}

} // namespace Engine
