#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Dresses a cut-out figure. Every object below it that shows a sprite is a slot: in the skin "Mochi" of the atlas
/// "Cats", the object "Head" shows "Cats/Mochi.Head".
class Skin final : public Component {
public:
    static void Describe(TypeBuilder<Skin>& type);

    const std::string& Name() const { return name; }
    /// Throws a ContentError when a slot's sprite is missing.
    void Wear(const std::string& skinName);

private:
    void OnCreate() override;

    std::string atlas;
    std::string name;
};

} // namespace Engine
