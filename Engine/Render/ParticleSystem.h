#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/ParticleSettings.h"

namespace Engine {

/// Sends out short-lived sprites. It costs nothing while it has none, and one that loops rests while far out of view.
class ParticleSystem final : public Drawable, public ParticleSettings {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Begins a run, here and in the active systems below. Particles that are under way fly on.
    void Play();

    /// Until the run has ended and its last particle has died.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

private:
    struct Particle {
        Asset<Sprite> sprite;
        Color color;
        Vec3 position;
        Vec2 velocity;
        float scale;
        float rotation;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    float Reach() override;
    void Draw(Painter& painter) override;

    void KeepSimulating();
    Routine Simulate();
    void Advance(Particle& particle, float seconds) const;
    void EmitFor(float seconds);
    void Emit(float count);
    Particle NewParticle() const;
    Rect AreaOf(const Particle& particle) const;

    std::vector<Particle> particles;
    Routine simulation;
    bool emitting = false;
    float runTime = 0;
    /// The fraction of a particle that the rate has left over.
    float owed = 0;
};

} // namespace Engine
