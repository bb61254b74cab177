#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/UISystem/Parameters.h"
#include "Scripts/UISystem/eUILayer.h"

namespace Borvane {

/// A menu or a popup that the CanvasManager opens. It is kept when it closes, and used again.
class BaseUIComp : public Component {
public:
    static void Describe(TypeBuilder<BaseUIComp>& type);

    eUILayer UILayer() const { return layer; }
    bool IsUnique() const { return isUnique; }
    bool CanDestroy() const { return canDestroy; }

    /// Each time the screen is opened, while its object is still inactive.
    virtual Task<> Init(Parameters parameters) = 0;
    /// After Init, once the object is active.
    virtual Task<> Show() = 0;
    /// The way to close a screen.
    virtual Task<> Hide() = 0;
    /// Takes the screen off the stack, without any closing work of its own.
    virtual void Pop();

    /// What the instance was made for.
    std::string UIIdentifier;

private:
    eUILayer layer = eUILayer::Background;
    bool isUnique = true;
    bool canDestroy = false;
};

} // namespace Borvane
