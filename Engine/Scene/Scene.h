#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

/// A single scene takes the place of all others but the persistent one. An additive scene stands beside them.
enum class LoadMode { Single, Additive };

/// A group of objects that are loaded and unloaded together. They are the children of its object, which bears its key.
class Scene final : public Component {
public:
    /// Reads the scene in the next frame. Unless `activate` is set, its objects then wait for Activate.
    static Task<Ref<Scene>> Load(std::string key, LoadMode mode, bool activate = true);
    /// Reads and activates the scene at once.
    static Ref<Scene> Open(std::string_view key, LoadMode mode);

    /// Whether it has been activated.
    bool IsLoaded() const;

    /// Wakes the objects in the next frame.
    Task<> Activate();
    /// Destroys the objects, and the scene with them, in the next frame.
    Task<> Unload();

private:
    static Scene& Read(std::string_view key, LoadMode mode);
    void Wake();

    LoadMode mode = LoadMode::Additive;
};

} // namespace Engine
