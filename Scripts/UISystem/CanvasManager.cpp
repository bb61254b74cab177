/*
 * Opens and closes screens by identifier, with a stack of open screens for each layer and a cache
 * of closed instances. Push has Prepare fill the cache, loading and instantiating a template if
 * need be, then moves an instance to its layer's stack and runs Init and Show. PopSelf takes it
 * off the stack and destroys it or caches it again. All of them work on one shared StackState,
 * whose root OnCreate has to build before the first Push.
 */
#include "Scripts/UISystem/CanvasManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Extensions/RectTransformExtension.h"

#include <ranges>

namespace Borvane {
namespace {

using Menu = CanvasManager::Menu;
/// The newest is the last.
using MenuStack = std::vector<Menu>;

struct StackState {
    std::map<std::string, Asset<Template>> mPrefabCache;
    std::map<std::string, MenuStack, std::less<>> mUICached;
    // One stack for each layer, indexed by the layer's numeric value, so the values have to run
    // from 0 without gaps.
    std::vector<MenuStack> mOpenedUIStack{Enumerators<eUILayer>().size()};
    std::string mDefaultDataPath;
    Ref<Canvas> canvas;
    Ref<RectTransform> root;
    Signal<Menu> onPushed;
    Signal<Menu> onPopped;
};

StackState& State() {
    return Static<StackState>();
}

MenuStack& Opened(eUILayer layer) {
    return State().mOpenedUIStack.at(static_cast<std::size_t>(layer));
}

MenuStack& Cached(const std::string& identifier) {
    // An unknown identifier gets an empty entry here, so a key in the map does not prove that
    // there is an instance.
    return State().mUICached[identifier];
}

bool IsOpen(const Menu& menu) {
    return menu && std::ranges::count(Opened(menu->UILayer()), menu) > 0;
}

Menu TopOf(const MenuStack& stack) {
    return stack.empty() ? nullptr : stack.back();
}

RectTransform& AddFullScreen(std::string_view name, SceneObject& parent) {
    auto& rect = SceneObject::Create(std::string(name), parent).AddComponent<RectTransform>();
    RectTransformExtension::SetFullScreen(rect);
    return rect;
}

Task<Asset<Template>> LoadByKey(std::string key) {
    try {
        const auto prefab = co_await Assets::LoadAsync<Template>(key);
        if (prefab->root)
            Log::Info("<color=yellow>Completed load {0} addressable in device</color>", key);
        else
            Log::Info("<color=yellow>Completed load {0} addressable in device but is null</color>", key);
        co_return prefab;
    } catch (const ContentError& error) {
        Log::Error("Failed load {0} addressable in device", key);
        Log::Warning("{}", error.what());
        co_return nullptr;
    }
}

Asset<Template> LoadFromResources(const std::string& key) {
    auto prefab = Assets::Find<Template>(key);
    if (!prefab) Log::Error("Failed load {0} in resources", key);
    return prefab;
}

/// The screen component of the template. A load that fails is tried again the next time.
Task<Menu> LoadPrefab(std::string key, bool useKeyedLoader) {
    auto& cache = State().mPrefabCache;
    if (!cache.contains(key)) {
        const auto loaded = useKeyedLoader ? co_await LoadByKey(key) : LoadFromResources(key);
        if (!loaded) co_return nullptr;
        cache[key] = loaded;
    }
    const Ref<SceneObject> root = cache[key]->root;
    const Menu prefab = root ? root->GetComponent<BaseUIComp>() : nullptr;
    if (root && !prefab) Log::Error("The template {0} is not a screen", key);
    co_return prefab;
}

/// Sees to it that a closed instance is ready, if there may be one.
Task<> Prepare(std::string identifier, bool useKeyedLoader) {
    if (!Cached(identifier).empty()) co_return;
    const Menu prefab = co_await LoadPrefab(State().mDefaultDataPath + identifier, useKeyedLoader);

    // Another push may have made an instance during the load.
    if (!prefab || !Cached(identifier).empty()) co_return;
    // IsUnique is known only from the template, so this check has to follow the load. It leaves
    // the cache empty, and Push then returns the open instance.
    if (prefab->IsUnique() && CanvasManager::IsSpecificUIShown(identifier)) co_return;

    // The layer's value picks the child of the root, which relies on OnCreate adding the children
    // in that order.
    const Menu menu = Instantiate(prefab, State().root->Object().Child(static_cast<int>(prefab->UILayer())));
    menu->Object().name = menu->UIIdentifier = identifier;
    CanvasManager::AddUIToCache(menu);
}

} // namespace

void CanvasManager::OnCreate() {
    StackState& state = State();
    // The templates stay cached. Each layer is emptied by itself, since Opened needs the outer
    // vector to keep its size.
    state.mUICached.clear();
    for (MenuStack& layer : state.mOpenedUIStack) layer.clear();

    state.canvas = Object().GetComponent<Canvas>();
    state.root = AddFullScreen("UI", Object());
    for (const Enumerator& layer : Enumerators<eUILayer>()) AddFullScreen(layer.name, state.root->Object());
}

Task<Menu> CanvasManager::Init(std::string dataPath, std::string defaultMenuIdentifier, bool useKeyedLoader) {
    // The path is joined to the identifier as it stands: "Screens/" and "Home" load
    // "Screens/Home".
    State().mDefaultDataPath = std::move(dataPath);
    return Push(std::move(defaultMenuIdentifier), {}, useKeyedLoader);
}

Task<Menu> CanvasManager::Push(std::string identifier, Parameters parameters, bool useKeyedLoader) {
    co_await Prepare(identifier, useKeyedLoader);
    const Menu menu = TopOf(Cached(identifier));
    // Nothing cached means that a unique screen is open already or that no template was found. The
    // caller gets the open instance, without a new Init or Show, or else null.
    if (!menu) co_return GetMenu(identifier);
    Cached(identifier).pop_back();

    if (menu->UILayer() == eUILayer::Menu) PopAllLayer(eUILayer::Popup);
    // It goes on the stack before Init, so that IsOpen can tell afterwards whether it was popped
    // during the wait, and a second push of a unique screen finds it.
    Opened(menu->UILayer()).push_back(menu);
    menu->Object().SetAsLastSibling();

    try {
        co_await menu->Init(std::move(parameters));
    } catch (const std::exception&) {
        // It would count as open for ever, unseen and with no button to close it.
        if (menu) menu->Pop();
        throw;
    }
    // A screen that was popped in the meantime must stay hidden, since nothing could close it again.
    if (!IsOpen(menu)) co_return menu;

    menu->Object().SetActive(true);
    co_await menu->Show();
    // Listeners hear of a screen only once its Show has ended; a push that returns early above
    // raises no event.
    EventOnMenuPushed()(menu);
    co_return menu;
}

Task<bool> CanvasManager::PopSelf(Menu menu, bool destroy) {
    MenuStack& opened = Opened(menu->UILayer());
    // An empty layer answers true, while a menu missing among others answers false; neither raises
    // the event.
    if (opened.empty()) co_return true;
    if (std::erase(opened, menu) == 0) co_return false;

    if (destroy)
        menu->Object().Destroy();
    else
        AddUIToCache(menu);
    EventOnMenuPopped()(menu);
    co_return true;
}

Task<bool> CanvasManager::Pop(std::string identifier) {
    // If several are open, this finds the oldest in the lowest layer. PopSelf is called directly,
    // so a screen's own override of Pop does not run.
    const Menu menu = IsSpecificUIShown(identifier);
    if (!menu) co_return false;
    co_return co_await PopSelf(menu, false);
}

void CanvasManager::PopTop(eUILayer layer) {
    if (const Menu top = GetCurrentMenuByLayer(layer)) top->Pop();
}

void CanvasManager::PopAllLayer(eUILayer layer) {
    // The loop needs a copy, because a Pop erases its menu from the layer's stack.
    const MenuStack opened = Opened(layer);
    for (const Menu& menu : std::views::reverse(opened)) menu->Pop();
}

int CanvasManager::GetUIStackCount(eUILayer layer) {
    return static_cast<int>(Opened(layer).size());
}

Menu CanvasManager::GetCurrentMenu(eUILayer topLayer) {
    // Searches downwards: from a layer of value 2 it asks 2, 1 and then 0, and the first open
    // screen wins.
    for (int layer = static_cast<int>(topLayer); layer >= 0; --layer)
        if (const Menu top = GetCurrentMenuByLayer(static_cast<eUILayer>(layer))) return top;
    return nullptr;
}

Menu CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
    return TopOf(Opened(layer));
}

Menu CanvasManager::IsSpecificUIShown(std::string_view identifier) {
    for (const Menu& menu : GetAllOpenedUI())
        if (menu->UIIdentifier == identifier) return menu;
    return nullptr;
}

Menu CanvasManager::GetMenu(std::string_view identifier, bool /*autoCreated*/) {
    if (const Menu open = IsSpecificUIShown(identifier)) return open;
    // Uses find rather than Cached, so that a mere question adds no empty entry.
    const auto cached = State().mUICached.find(identifier);
    return cached == State().mUICached.end() ? nullptr : TopOf(cached->second);
}

std::vector<Menu> CanvasManager::GetAllOpenedUI() {
    std::vector<Menu> all;
    for (const MenuStack& layer : State().mOpenedUIStack) all.insert(all.end(), layer.begin(), layer.end());
    return all;
}

void CanvasManager::AddUIToCache(const Menu& menu) {
    if (menu->UIIdentifier.empty()) menu->UIIdentifier = menu->Object().name;
    Cached(menu->UIIdentifier).push_back(menu);
    menu->Object().SetActive(false);
}

void CanvasManager::DestroyAllUICanDestroy() {
    for (auto& [identifier, stack] : State().mUICached) {
        // An instance that is also on an open stack is spared. The templates stay in mPrefabCache,
        // so a later push can instantiate without a new load.
        for (const Menu& menu : stack)
            if (menu && menu->CanDestroy() && !IsOpen(menu)) menu->Object().Destroy();
        std::erase(stack, nullptr);
    }
    std::erase_if(State().mUICached, [](const auto& entry) { return entry.second.empty(); });
}

Ref<Canvas> CanvasManager::UICanvas() {
    return State().canvas;
}

Ref<RectTransform> CanvasManager::UIRectTrans() {
    return State().root;
}

void CanvasManager::SetRenderCamera(Ref<Camera> camera) {
    UICanvas()->camera = std::move(camera);
}

Signal<Menu>& CanvasManager::EventOnMenuPushed() {
    return State().onPushed;
}

Signal<Menu>& CanvasManager::EventOnMenuPopped() {
    return State().onPopped;
}

} // namespace Borvane
