/*
 * Keeps a Box2D world in line with the scene and steps it. Step ties rigidbodies to bodies,
 * mirrors colliders as fixtures, drops what is unused, copies the state in, runs Box2D and copies
 * the outcome out. Bodies and shapes last from step to step, so a contact that goes on is not
 * reported again. The Listener only gathers contacts while Box2D runs, and Step returns them once
 * the world is done.
 */
#include "Engine/Physics/Simulation.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"

#include <box2d/box2d.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

b2Vec2 ToBox(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromBox(b2Vec2 vector) {
    return {vector.x, vector.y};
}

// The scene turns in degrees and Box2D in radians.
float AngleOf(const SceneObject& object) {
    return glm::radians(object.transform.Rotation().z);
}

b2BodyType TypeFor(const Rigidbody& body) {
    if (body.type == BodyType::Static) return b2_staticBody;
    // Between two dynamic bodies there is no continuous collision, so whatever fell on a frozen one would sink in.
    const bool isFrozen = body.constraints == Constraints::FreezeAll();
    // A frozen body stands still as a kinematic one, because CopyIn multiplies its velocity by a
    // freedom of 0.
    return body.type == BodyType::Kinematic || isFrozen ? b2_kinematicBody : b2_dynamicBody;
}

/// 1 for each axis along which the body may move, and 0 for the others.
Vec2 FreedomOf(const Rigidbody& body) {
    return body.type == BodyType::Static ? Vec2(0) : Vec2(!body.constraints.x, !body.constraints.y);
}

/// The collider's box, as seen from the body on `host`.
b2PolygonShape BoxOf(const BoxCollider& collider, const SceneObject& host) {
    const Mat4& world = collider.GetTransform().WorldMatrix();
    // The length of each column is the scale along that axis, and its direction is the turn.
    const Vec2 across = world[0], up = world[1];
    // Positions are subtracted first, which keeps the box exact far from the origin.
    const Vec2 center =
        Vec2(world[3]) - Vec2(host.transform.Position()) + across * collider.offset.x + up * collider.offset.y;
    const Vec2 size = glm::abs(collider.size) * Vec2(glm::length(across), glm::length(up));
    // A size of zero would give a degenerate polygon, so each half is at least Box2D's slop.
    const Vec2 half = glm::max(size / 2.f, b2_linearSlop);
    const float hostAngle = AngleOf(host);

    b2PolygonShape box;
    // The centre is turned back into the host's frame. A box looks the same after half a turn, so
    // its angle is reduced by multiples of pi: 170 degrees becomes -10.
    box.SetAsBox(half.x, half.y, b2MulT(b2Rot(hostAngle), ToBox(center)),
                 std::remainder(std::atan2(across.y, across.x) - hostAngle, b2_pi));
    return box;
}

} // namespace

/// Collects the contacts that begin during one step.
class Simulation::Listener final : public b2ContactListener {
public:
    explicit Listener(const Simulation& simulation) : simulation(simulation) {}

    void BeginContact(b2Contact* contact) override {
        // A contact can begin again in the substeps of continuous collision, but is reported once.
        if (std::ranges::count(begun, contact) > 0) return;
        begun.push_back(contact);

        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const Vec2 normal = FromBox(manifold.normal); // From A to B.
        Collision collision{ColliderOf(contact->GetFixtureA()), {}, normal};
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            collision.points.push_back(FromBox(manifold.points[i]));
        // B gets A as the other collider, and the normal from A to B already points away from A.
        // Physics turns it round for A.
        touches.push_back({ColliderOf(contact->GetFixtureB()), std::move(collision)});

        if (WasMovedAlong(contact->GetFixtureA(), normal) || WasMovedAlong(contact->GetFixtureB(), -normal))
            postponed.push_back(contact);
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // Box2D enables a contact again each time it updates it, so this is repeated at every
        // call. The next step has a new Listener with an empty list, and there the contact pushes.
        if (std::ranges::count(postponed, contact) > 0) contact->SetEnabled(false);
    }

    std::vector<Touch> touches;

private:
    Ref<BoxCollider> ColliderOf(const b2Fixture* fixture) const {
        // Each fixture is made for an entry in `shapes` and destroyed with it, so the search finds
        // one.
        return std::ranges::find(simulation.shapes, fixture, &Shape::mirror)->collider;
    }

    bool WasMovedAlong(const b2Fixture* fixture, Vec2 direction) const {
        if (fixture->GetBody()->GetType() == b2_dynamicBody) return false;
        const Vec2 shift = std::ranges::find(simulation.bodies, fixture->GetBody(), &Body::mirror)->shift;
        // True when the shift lies within 60 degrees of the direction, which has length 1. A shift
        // of (3, 4) along (1, 0) gives 3 > 2.5. No shift gives 0 > 0, which is false.
        return glm::dot(shift, direction) > glm::length(shift) / 2;
    }

    const Simulation& simulation;
    std::vector<const b2Contact*> begun;
    /// These do not push in this step.
    std::vector<const b2Contact*> postponed;
};

Simulation::Simulation(Vec2 gravity) : world(std::make_unique<b2World>(ToBox(gravity))) {
    // A sleeping body would not notice one that is moved into it through its transform.
    world->SetAllowSleeping(false);
}

// Stands here because b2World is only declared in the header, and deleting it needs the full type.
Simulation::~Simulation() = default;

std::vector<Simulation::Touch> Simulation::Step(std::span<const Ref<Rigidbody>> rigidbodies,
                                                std::span<const Ref<BoxCollider>> colliders) {
    // Cleared first, so that a body whose rigidbody was disabled becomes static or is dropped.
    for (Body& body : bodies) body.rigidbody = nullptr;
    for (const Ref<Rigidbody>& rigidbody : rigidbodies) BodyOn(rigidbody->Object()).rigidbody = rigidbody;
    for (const Ref<BoxCollider>& collider : colliders) MirrorCollider(*collider);
    // Comes after mirroring, which may move fixtures to other bodies, and before CopyIn, which
    // dereferences each body's object and works out its mass from the fixtures.
    DropUnused();
    for (Body& body : bodies) CopyIn(body);

    Listener listener(*this);
    world->SetContactListener(&listener);
    world->Step(Time::PhysicsStep, VelocityIterations, PositionIterations);
    // The listener is a local variable, so the world must not keep a pointer to it.
    world->SetContactListener(nullptr);

    for (const Body& body : bodies)
        if (body.rigidbody) CopyOut(*body.mirror, *body.rigidbody);
    return std::move(listener.touches);
}

Simulation::Body& Simulation::BodyOn(SceneObject& object) {
    for (Body& body : bodies)
        if (body.object.Get() == &object) return body;

    b2BodyDef definition;
    // Starting at the object's place makes the first shift zero.
    definition.position = ToBox(object.transform.Position());
    // Growing the vector invalidates references that were returned earlier, so a caller must be
    // done with one before the next call.
    return bodies.emplace_back(Body{object, world->CreateBody(&definition)});
}

SceneObject& Simulation::HostOf(const BoxCollider& collider) {
    const auto rigidbody = collider.Object().GetComponentInParents<Rigidbody>();
    return rigidbody ? rigidbody->Object() : collider.Object();
}

void Simulation::MirrorCollider(BoxCollider& collider) {
    auto shape = std::ranges::find(shapes, &collider, [](const Shape& shape) { return shape.collider.Get(); });
    if (shape == shapes.end()) shape = shapes.insert(shape, {.collider = collider});
    // Which body it belongs to changes only with the world's arrangement.
    if (const std::uint64_t arrangement = World::Get().Arrangement();
        !shape->host || shape->hostFoundIn != arrangement) {
        shape->host = &HostOf(collider);
        // The host pointer is raw and is used again only while this number matches the world's.
        shape->hostFoundIn = arrangement;
    }
    const Body& body = BodyOn(*shape->host);

    // Most colliders rest, and their boxes are worked out again only once they or their bodies turn or change.
    const Transform& host = body.object->transform;
    // The box is stored relative to the host, so a host that moves while its collider stays put
    // counts as a change too.
    const Shape::Source source{collider.GetTransform().WorldMatrix(), host.WorldRotation(), host.Position(),
                               collider.offset, collider.size};
    // False for a new collider, and for one whose host is now another object.
    const bool isOnBody = shape->mirror && shape->mirror->GetBody() == body.mirror;
    if (!isOnBody || shape->boxFrom != source) {
        const b2PolygonShape box = BoxOf(collider, *body.object);
        if (isOnBody) {
            // Changed in place, it keeps its contacts.
            *static_cast<b2PolygonShape*>(shape->mirror->GetShape()) = box;
        } else {
            // A Box2D fixture cannot change bodies. Its contacts end with it, and may begin anew
            // on the new one.
            if (shape->mirror) shape->mirror->GetBody()->DestroyFixture(shape->mirror);
            // A density of 1 makes the mass equal to the area, which CopyIn then scales.
            shape->mirror = body.mirror->CreateFixture(&box, 1);
        }
        shape->boxFrom = source;
    }
    // Friction is not part of the source, so it is copied at every step. A negative value counts
    // as 0.
    shape->mirror->SetFriction(std::max(collider.friction, 0.f));
}

void Simulation::DropUnused() {
    // Fixtures go first, because the pass over the bodies looks for those that have none left.
    std::erase_if(shapes, [](const Shape& shape) {
        const bool isUnused = !shape.collider || !shape.collider->IsRunning();
        if (isUnused) shape.mirror->GetBody()->DestroyFixture(shape.mirror);
        return isUnused;
    });
    std::erase_if(bodies, [this](const Body& body) {
        // A rigidbody without colliders keeps its body, since velocity and forces still move it.
        const bool isUnused = !body.rigidbody && !body.mirror->GetFixtureList();
        if (isUnused) world->DestroyBody(body.mirror);
        return isUnused;
    });
}

void Simulation::CopyIn(Body& body) {
    const Vec2 position = body.object->transform.Position();
    // Must be read before SetTransform overwrites the old place. An object that was at 3 and is
    // now at 5 has a shift of 2.
    body.shift = position - FromBox(body.mirror->GetPosition());
    // Changing the type clears a Box2D body's forces, so it comes before they are applied.
    body.mirror->SetType(body.rigidbody ? TypeFor(*body.rigidbody) : b2_staticBody);
    body.mirror->SetTransform(ToBox(position), AngleOf(*body.object));
    if (body.rigidbody) CopyIn(*body.rigidbody, *body.mirror);
}

void Simulation::CopyIn(Rigidbody& rigidbody, b2Body& mirror) {
    // Changing this makes Box2D work out the mass again, so it comes before the mass is set.
    mirror.SetFixedRotation(rigidbody.constraints.rotation);

    // The boxes say how the mass is spread, and the rigidbody how much there is.
    b2MassData mass;
    // Undoes the mass set in the last step and takes in boxes that were changed in place.
    mirror.ResetMassData();
    mirror.GetMassData(&mass);
    // Boxes with an area of 4 have a mass of 4, so a rigidbody of mass 2 halves the inertia.
    // Mirrors that are not dynamic have a mass of 0 here and must not be divided by.
    if (mass.mass > 0) mass.I *= rigidbody.Mass() / mass.mass;
    mass.mass = rigidbody.Mass();
    mirror.SetMassData(&mass);

    const Vec2 freedom = FreedomOf(rigidbody);
    const Vec2 weight = FromBox(mirror.GetWorld()->GetGravity()) * rigidbody.gravityScale * rigidbody.Mass();
    // Gravity is part of the force below instead, where a frozen axis can be left out of it.
    mirror.SetGravityScale(0);
    mirror.ApplyForceToCenter(ToBox((std::exchange(rigidbody.force, Vec2(0)) + weight) * freedom), true);
    mirror.SetLinearVelocity(ToBox(rigidbody.velocity * freedom));
}

void Simulation::CopyOut(const b2Body& mirror, Rigidbody& rigidbody) {
    const Vec2 freedom = FreedomOf(rigidbody);
    rigidbody.velocity = FromBox(mirror.GetLinearVelocity()) * freedom;

    Transform& transform = rigidbody.GetTransform();
    const Vec3 before = transform.Position();
    // Contacts may push the mirror along a frozen axis. The transform keeps its own value there,
    // and the next CopyIn puts the mirror back.
    const Vec3 after(glm::mix(Vec2(before), FromBox(mirror.GetPosition()), freedom), before.z);
    if (after != before) transform.SetPosition(after);
    // The angles match exactly unless the step turned the body, so a resting one does not drift by
    // going through degrees.
    if (mirror.GetAngle() != AngleOf(rigidbody.Object()))
        transform.SetRotation({Vec2(transform.Rotation()), glm::degrees(mirror.GetAngle())});
}

} // namespace Engine
