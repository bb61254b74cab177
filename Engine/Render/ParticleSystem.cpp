/*
 * Simulates short-lived sprites on the CPU and draws them through the painter. Play starts a run,
 * and a single routine then moves the particles, drops the dead and emits new ones at the end of
 * each frame, until nothing is left or a looping system falls asleep. Draw starts that routine
 * again if it has stopped while the system still plays. Particles live in the object's space or in
 * the world's, and emission, reach and drawing must agree on which.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr int MostParticles = 1000;

float Within(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

template <class T>
T OneOf(const std::vector<T>& choices) {
    return choices.empty() ? T() : choices[Random::Cosmetic().Integer(0, static_cast<int>(choices.size()) - 1)];
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float DegreesOf(Vec2 heading) {
    return glm::degrees(std::atan2(heading.y, heading.x));
}

/// In a shape that is one unit across.
Vec2 PointIn(EmitterShape shape) {
    if (shape == EmitterShape::Box) return {Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
    // The root spreads points evenly over the disc: the inner half of the radius holds a quarter
    // of the area, and only draws below 0.25 land there.
    const float radius = shape == EmitterShape::Ring ? 1 : std::sqrt(Within({0, 1}));
    return Heading(Within({0, 360})) * radius / 2.f;
}

float Mix(float from, float to, float fraction) {
    return std::lerp(from, to, fraction);
}

/// The value at a fraction of the way through evenly spaced keys.
template <class T>
T Sample(const std::vector<T>& keys, float fraction, T neutral) {
    if (keys.empty()) return neutral;
    // With three keys, a fraction of 0.75 gives place 1.5, halfway between the second and the
    // third. At 1 the next index is held to the last key. The fraction must stay within 0 to 1.
    const float place = fraction * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Mix(keys[index], keys[std::min(index + 1, keys.size() - 1)], glm::fract(place));
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Extends<ParticleSettings>().Extends<Drawable>().Method("Play", &ParticleSystem::Play);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        if (!system->IsEnabled() || !system->Object().IsActive()) continue;
        system->emitting = true;
        system->runTime = system->owed = 0;
        system->KeepSimulating();
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    std::exchange(simulation, {}).Cancel();
    particles.clear();
    emitting = false;
}

float ParticleSystem::Reach() {
    const Mat4& placement = GetTransform().WorldMatrix();
    const bool inWorld = space == ParticleSpace::World;
    const Vec3 origin = inWorld ? Vec3(placement[3]) : Vec3(0);
    float reach = 0;
    for (const Particle& particle : particles)
        reach = std::max(reach, glm::distance(particle.position, origin) + ReachOf(AreaOf(particle)));
    // Distances between world positions are divided by the object's scale, so 6 units at scale 2
    // give 3. Half the diagonal of the shape is the least, even with no particles.
    return std::max(inWorld ? reach / glm::length(placement[0]) : reach, glm::length(shapeSize) / 2);
}

void ParticleSystem::Draw(Painter& painter) {
    if (IsPlaying()) KeepSimulating();
    // Copied before the loop, as each particle replaces the painter's transform. World particles
    // already hold world positions, so the object's placement must not be applied to them again.
    const Mat4 toScreen = space == ParticleSpace::World ? Camera::Main()->ToScreen() : painter.GetTransform();
    for (const Particle& particle : particles) {
        // A particle that flies straight up, at 90 degrees, gets no extra turn; one that flies
        // right gets -90.
        const float degrees = particle.rotation + (faceTravel ? DegreesOf(particle.velocity) - 90 : 0);
        painter.SetTransform(
            glm::rotate(glm::translate(toScreen, particle.position), glm::radians(degrees), {0, 0, 1}));
        painter.Draw(*particle.sprite, AreaOf(particle),
                     particle.color * Sample(colorOverLife, particle.age / particle.lifetime, Color()));
    }
}

void ParticleSystem::KeepSimulating() {
    Wake();
    // A routine still under way is left alone, since a second one would advance the particles
    // twice a frame.
    if (simulation.IsDone()) simulation = Simulate();
}

Routine ParticleSystem::Simulate() {
    // At the end of the frame the object stands where it will be drawn.
    co_await EndOfFrame();
    // Only a looping system stops for sleep, and keeps its particles as they are; one that does
    // not loop runs to its end.
    while (IsPlaying() && !(looping && IsAsleep())) {
        Wake();
        const float seconds = Time::Delta(timeBase);
        // Dropping the dead after the advance keeps age below lifetime for Sample, and emitting
        // last lets new particles be drawn first where they began.
        for (Particle& particle : particles) Advance(particle, seconds);
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
        if (emitting) EmitFor(seconds);
        co_await EndOfFrame();
    }
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    particle.velocity.y -= gravity * seconds;
    // The exponential makes two half steps slow a particle as much as one whole step.
    particle.velocity *= std::exp(-drag * seconds);
    particle.position += Vec3(particle.velocity * seconds, 0);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::EmitFor(float seconds) {
    const float from = runTime, to = runTime + seconds;
    const bool hasEnded = to >= duration;
    // With a duration of 1, a step from 0.9 to 1.1 leaves a run time of 0.1, and when looping also
    // fires the next run's bursts before 0.1.
    runTime = hasEnded && duration > 0 ? std::fmod(to, duration) : to;
    emitting = looping || !hasEnded;

    for (const Burst& burst : bursts) {
        const bool isInNextRun = looping && hasEnded && burst.time < runTime;
        if ((burst.time >= from && burst.time < to) || isInNextRun) Emit(static_cast<float>(burst.count));
    }
    // The last step of a run pays only for the time that was left in it. At a rate of 30 and 60
    // frames a second, each frame owes half a particle, so one comes every second frame.
    owed += rate * (emitting ? seconds : duration - from);
    Emit(std::floor(owed));
    owed = glm::fract(owed);
}

void ParticleSystem::Emit(float count) {
    // What exceeds the room is dropped, not owed to a later frame.
    const int room = MostParticles - ParticleCount();
    for (int i = 0; i < room && i < count; ++i) {
        Particle particle = NewParticle();
        // Drawing dereferences the sprite and divides by the lifetime, so a particle lacking
        // either never gets in.
        if (particle.sprite && particle.lifetime > 0) particles.push_back(std::move(particle));
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const Vec2 point = PointIn(shape);
    const float aim = (outward ? DegreesOf(point) : direction) + Within({-spread / 2, spread / 2});
    Particle particle{.sprite = OneOf(sprites),
                      .color = OneOf(colors),
                      .position = Vec3(point * shapeSize, 0),
                      .velocity = Heading(aim) * Within(speed),
                      .scale = Within(scale),
                      .rotation = Within(rotation),
                      .spin = Within(spin),
                      .lifetime = Within(lifetime)};
    if (space == ParticleSpace::World) {
        const Mat4& placement = GetTransform().WorldMatrix();
        particle.position = TransformPoint(placement, particle.position);
        // The zero w keeps the object's position out of the velocity, while its rotation and scale
        // still apply.
        particle.velocity = placement * Vec4(particle.velocity, 0, 0);
        particle.scale *= glm::length(placement[0]);
    }
    return particle;
}

Rect ParticleSystem::AreaOf(const Particle& particle) const {
    const float factor = particle.scale * Sample(scaleOverLife, particle.age / particle.lifetime, 1.f);
    return particle.sprite->AroundPivot(particle.sprite->SizeInUnits() * factor);
}

} // namespace Engine
