#pragma once

#include "Engine/UI/Label.h"
#include "Engine/UI/Placement.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {

/// Adds the stack of screens to a fixture of the game. Paths are below the canvas: "NotifyDialog/Close".
template <class Fixture>
class WithScreens : public Fixture {
protected:
    void Prepare() override {
        Fixture::Prepare();
        canvas = Instantiate("Canvas");
    }

    /// Also lets the screen spring in.
    template <class T = BaseUIComp>
    Ref<T> Open(std::string identifier, Parameters parameters = {}) {
        const auto screen = this->Await(CanvasManager::Push(std::move(identifier), std::move(parameters)));
        this->RunFor(0.5);
        return screen.template As<T>();
    }

    bool IsShown(std::string_view path) const { return static_cast<bool>(Shown(path)); }
    Rect RectOf(std::string_view path) const { return Placement::Of(*Shown(path)).value().ScreenRect(); }
    std::string TextOf(std::string_view path) const { return Shown(path)->template GetComponent<Label>()->text; }
    void TapOn(std::string_view path) { this->Tap(RectOf(path).Center()); }

    Ref<SceneObject> canvas;

private:
    /// The topmost, where there are several.
    Ref<SceneObject> Shown(std::string_view path) const {
        Ref<SceneObject> top;
        for (const Ref<SceneObject>& object : canvas->FindAll(path))
            if (object->IsActive()) top = object;
        return top;
    }
};

using ScreenTest = WithScreens<GameTest>;

} // namespace Borvane
