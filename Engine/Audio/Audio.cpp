/*
 * Makes AudioSource known to World as a component type.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/World.h"

namespace Engine {

void RegisterAudioComponents() {
    World::Register<AudioSource>();
}

} // namespace Engine
