/*
 * Pairs each setting of a particle system with the name it goes by in the type description, one
 * chained call for each. ParticleSystem extends its own description with this one, and so takes in
 * the same list.
 */
#include "Engine/Render/ParticleSettings.h"

namespace Engine {

// The strings stand apart from the members: renaming a member leaves its string as it was, and a
// field added to the struct stays out of the description until it gets a call here.
void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type) {
    type.Field("duration", &ParticleSettings::duration)
        .Field("looping", &ParticleSettings::looping)
        .Field("playOnEnable", &ParticleSettings::playOnEnable)
        .Field("timeBase", &ParticleSettings::timeBase)
        .Field("rate", &ParticleSettings::rate)
        .Field("bursts", &ParticleSettings::bursts)
        .Field("shape", &ParticleSettings::shape)
        .Field("shapeSize", &ParticleSettings::shapeSize)
        .Field("direction", &ParticleSettings::direction)
        .Field("spread", &ParticleSettings::spread)
        .Field("outward", &ParticleSettings::outward)
        .Field("sprites", &ParticleSettings::sprites)
        .Field("colors", &ParticleSettings::colors)
        .Field("lifetime", &ParticleSettings::lifetime)
        .Field("speed", &ParticleSettings::speed)
        .Field("scale", &ParticleSettings::scale)
        .Field("rotation", &ParticleSettings::rotation)
        .Field("spin", &ParticleSettings::spin)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("drag", &ParticleSettings::drag)
        .Field("faceTravel", &ParticleSettings::faceTravel)
        .Field("scaleOverLife", &ParticleSettings::scaleOverLife)
        .Field("colorOverLife", &ParticleSettings::colorOverLife)
        .Field("space", &ParticleSettings::space);
}

} // namespace Engine
