#pragma once

#include "Engine/Render/Sprite.h"

namespace Engine {

enum class EmitterShape { Box, Ellipse, Ring };
enum class ParticleSpace { Local, World };

struct Burst {
    static void Describe(TypeBuilder<Burst>& type) { type.Field("time", &Burst::time).Field("count", &Burst::count); }

    float time = 0;
    int count = 0;
};

/// What a ParticleSystem sends out, and when. Assets/README.md explains the fields.
struct ParticleSettings {
    /// The least and the most, between which each particle draws its own value.
    using Range = Vec2;

    static void Describe(TypeBuilder<ParticleSettings>& type);

    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    TimeBase timeBase = TimeBase::Game;

    float rate = 0;
    std::vector<Burst> bursts;

    EmitterShape shape = EmitterShape::Box;
    Vec2 shapeSize{0};
    float direction = 90;
    float spread = 0;
    bool outward = false;

    std::vector<Asset<Sprite>> sprites;
    std::vector<Color> colors;
    Range lifetime{1};
    Range speed{0};
    Range scale{1};
    Range rotation{0};
    Range spin{0};

    float gravity = 0;
    float drag = 0;
    bool faceTravel = false;
    std::vector<float> scaleOverLife;
    std::vector<Color> colorOverLife;
    ParticleSpace space = ParticleSpace::Local;
};

} // namespace Engine
