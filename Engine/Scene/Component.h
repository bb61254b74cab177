#pragma once

#include "Engine/Core/Ref.h"

#include <array>

namespace Engine {

class SceneObject;
class Transform;
struct ComponentType;
struct Type;

template <class T>
class TypeBuilder;

/// The calls that a component gets again and again.
enum class Phase { PhysicsStep, Update, LateUpdate };

/// One behaviour of a scene object. An error in any of its calls is logged, and the frame goes on.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;
    const Type& GetType() const;

    /// The address that the fields and methods of GetType() expect.
    void* Address() { return dynamic_cast<void*>(this); }
    const void* Address() const { return dynamic_cast<const void*>(this); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and on an object that is active: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    /// Removes the component from its object. See SceneObject::Destroy.
    void Destroy();

protected:
    /// Once, when the object first becomes active, enabled or not. The fields are set by then. Where several objects
    /// become active together, all are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the repeated calls.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Whatever is being destroyed with it can still be used.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    /// The world matrix that was last read no longer holds. It must not change the scene.
    virtual void OnMoved() {}

private:
    friend class CallList;
    friend class SceneObject;
    friend class Transform;
    friend class World;

    // A component that does not override one of these gets it once and never again, so that it costs nothing.
    virtual void OnPhysicsStep() { Decline(Phase::PhysicsStep); }
    virtual void OnUpdate() { Decline(Phase::Update); }
    virtual void OnLateUpdate() { Decline(Phase::LateUpdate); }

    void Decline(Phase phase);
    void Create();
    void Refresh();
    void Retire();

    static constexpr int NotListed = -1;
    static constexpr int Declined = -2;

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    /// Its place in each phase's list.
    std::array<int, 3> places{NotListed, NotListed, NotListed};
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool retired = false;
};

} // namespace Engine
