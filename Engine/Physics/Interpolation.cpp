/*
 * Shows bodies between their places before and after the last physics step. BeginStep records
 * where each starts and EndStep where it ends. A Scope then moves the objects for drawing, and its
 * end puts them back.
 */
#include "Engine/Physics/Interpolation.h"

namespace Engine {

Interpolation::Scope::Scope(Interpolation& interpolation, float fraction) : interpolation(interpolation) {
    // An object moved since EndStep no longer matches `to`. Dropping its motion keeps the blend
    // and the destructor from overwriting that move.
    std::erase_if(interpolation.motions,
                  [](const Motion& motion) { return !motion.object || Placement::Of(*motion.object) != motion.to; });

    for (const auto& [object, from, to] : interpolation.motions) {
        const Vec3 turn = to.rotation - from.rotation;
        // From 350 to 10 degrees the turn is -340, which rounds to -1 whole turn and leaves 20.
        const Vec3 shortestTurn = turn - 360.f * glm::round(turn / 360.f);
        Placement{from.position + (to.position - from.position) * fraction, from.rotation + shortestTurn * fraction}
            .ApplyTo(*object);
    }
}

Interpolation::Scope::~Scope() {
    // The exact end placement goes back, because the next Scope compares against it.
    for (const Motion& motion : interpolation.motions)
        if (motion.object) motion.to.ApplyTo(*motion.object);
}

void Interpolation::BeginStep(std::span<const Ref<Rigidbody>> bodies) {
    motions.clear();
    for (const Ref<Rigidbody>& body : bodies)
        if (body) motions.push_back({body->Object(), Placement::Of(body->Object())});
}

void Interpolation::EndStep() {
    for (Motion& motion : motions)
        if (motion.object) motion.to = Placement::Of(*motion.object);
}

Interpolation::Placement Interpolation::Placement::Of(const SceneObject& object) {
    return {object.transform.LocalPosition(), object.transform.LocalRotation()};
}

void Interpolation::Placement::ApplyTo(SceneObject& object) const {
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalRotation(rotation);
}

} // namespace Engine
