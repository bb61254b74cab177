#pragma once

#include "Engine/Scene/SceneObject.h"

// What a player could tell by looking at the screen. Nothing here changes the game.
namespace Playtest {

/// The shown objects that a name means. In "Shop/Close", Close may lie anywhere below a Shop.
std::vector<Engine::Ref<Engine::SceneObject>> FindShown(std::string_view name);

/// Every shown object that has a label or a control, from back to front.
std::vector<Engine::Ref<Engine::SceneObject>> ShownLabelsAndControls();

/// A short name for which FindShown gives this object.
std::string NameOf(Engine::SceneObject& object);

/// The part of the screen that the object is seen on. Nothing for one that is not in the UI.
std::optional<Engine::Rect> VisibleArea(Engine::SceneObject& object);

/// The text of the object's label, or else of the first shown one below it.
std::optional<std::string> TextOf(Engine::SceneObject& object);

/// Why a tap on the middle of the object would not work it, or nothing if it would.
std::optional<std::string> TapObstacle(Engine::SceneObject& object);

} // namespace Playtest
