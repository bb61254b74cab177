#pragma once

#include "Scripts/SoundSystem/SoundManager.h"

namespace Borvane {

/// A settings asset that stands for one sound.
struct SoundSO {
    static void Describe(TypeBuilder<SoundSO>& type) {
        type.Field("soundKey", &SoundSO::soundKey).Method("PlaySound", &SoundSO::PlaySound);
    }

    void PlaySound() const { SoundManager::I().PlaySound(soundKey); }

    std::string soundKey;
};

} // namespace Borvane
