#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"

#include <optional>

class b2Body;
class b2Fixture;
class b2World;

namespace Engine {

/// Mirrors the scene in Box2D. Components and transforms hold the truth: each step copies them in and the outcome back,
/// so they can be changed at any time and in any order.
class Simulation {
public:
    struct Touch {
        Ref<BoxCollider> collider;
        Collision collision;
    };

    explicit Simulation(Vec2 gravity);
    ~Simulation();

    /// Gives the contacts that began.
    std::vector<Touch> Step(std::span<const Ref<Rigidbody>> rigidbodies, std::span<const Ref<BoxCollider>> colliders);

private:
    struct Body {
        Ref<SceneObject> object;
        b2Body* mirror;
        /// Empty for colliders that have none.
        Ref<Rigidbody> rigidbody;
        /// How far its transform was moved since the last step.
        Vec2 shift{0};
    };

    struct Shape {
        /// What its box is worked out from.
        struct Source {
            Mat4 world;
            Mat4 hostRotation;
            Vec3 hostPosition;
            Vec2 offset;
            Vec2 size;

            friend bool operator==(const Source&, const Source&) = default;
        };

        Ref<BoxCollider> collider;
        b2Fixture* mirror = nullptr;
        /// The object of the body that it belongs to, as the world was arranged when that was found.
        SceneObject* host = nullptr;
        std::uint64_t hostFoundIn = 0;
        std::optional<Source> boxFrom;
    };

    class Listener;

    Body& BodyOn(SceneObject& object);
    static SceneObject& HostOf(const BoxCollider& collider);
    void MirrorCollider(BoxCollider& collider);
    void DropUnused();

    static void CopyIn(Body& body);
    static void CopyIn(Rigidbody& rigidbody, b2Body& mirror);
    static void CopyOut(const b2Body& mirror, Rigidbody& rigidbody);

    std::unique_ptr<b2World> world;
    std::vector<Body> bodies;
    std::vector<Shape> shapes;
};

} // namespace Engine
