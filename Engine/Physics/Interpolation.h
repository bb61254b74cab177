#pragma once

#include "Engine/Physics/Rigidbody.h"

namespace Engine {

/// Remembers how the last physics step moved each body, so that frames between two steps can show it on its way.
class Interpolation {
public:
    /// For as long as it lives, the bodies stand where they are to be drawn. One that was moved after the step stays
    /// where it was put.
    class [[nodiscard]] Scope {
    public:
        Scope(Interpolation& interpolation, float fraction);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Interpolation& interpolation;
    };

    void BeginStep(std::span<const Ref<Rigidbody>> bodies);
    void EndStep();

private:
    struct Placement {
        static Placement Of(const SceneObject& object);
        void ApplyTo(SceneObject& object) const;

        Vec3 position;
        Vec3 rotation;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    struct Motion {
        Ref<SceneObject> object;
        Placement from;
        Placement to;
    };

    std::vector<Motion> motions;
};

} // namespace Engine
