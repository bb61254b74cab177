#pragma once

#include "Engine/Core/Signal.h"
#include "Scripts/UISystem/BaseUIComp.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Borvane {

/// The stack of screens. The component sits on a canvas and builds the layers under it; the rest is static.
class CanvasManager final : public Component {
public:
    using Menu = Ref<BaseUIComp>;

    /// Sets the prefix that makes an identifier a template's key, and opens the first screen.
    static Task<Menu> Init(std::string dataPath, std::string defaultMenuIdentifier, bool useKeyedLoader = true);

    /// Opens a screen, and gives it once its Show has ended. A unique screen that is open already is given as it is,
    /// and one whose template cannot be had gives nothing. Opening a menu pops all popups.
    static Task<Menu> Push(std::string identifier, Parameters parameters = {}, bool useKeyedLoader = true);

    /// False when the screen is not open, unless its layer is empty.
    static Task<bool> PopSelf(Menu menu, bool destroy);
    /// False when no such screen is open.
    static Task<bool> Pop(std::string identifier);
    static void PopTop(eUILayer layer);
    /// The newest first.
    static void PopAllLayer(eUILayer layer);

    static bool IsPopupShown() { return GetUIStackCount(eUILayer::Popup) > 0; }
    static int GetUIStackCount(eUILayer layer);
    /// The topmost screen of this layer and those below it.
    static Menu GetCurrentMenu(eUILayer topLayer);
    static Menu GetCurrentMenuByLayer(eUILayer layer);
    /// The lowest open screen with this identifier.
    static Menu IsSpecificUIShown(std::string_view identifier);
    /// That, or else the one that was closed last. It never makes one.
    static Menu GetMenu(std::string_view identifier, bool autoCreated = false);
    /// From the bottom up.
    static std::vector<Menu> GetAllOpenedUI();

    /// Deactivates the screen and keeps it for the next push of its identifier, which is its name if it has none.
    static void AddUIToCache(const Menu& menu);
    /// Destroys the closed screens that allow it.
    static void DestroyAllUICanDestroy();

    static Ref<Canvas> UICanvas();
    /// The parent of the layers.
    static Ref<RectTransform> UIRectTrans();
    static void SetRenderCamera(Ref<Camera> camera);

    static Signal<Menu>& EventOnMenuPushed();
    static Signal<Menu>& EventOnMenuPopped();

private:
    void OnCreate() override;
};

} // namespace Borvane
