#include "Engine/Animation/Playback.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Skin.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"

#include <utility>

namespace Engine {

void Playback::Add(ClipPlayer& player) {
    if (!std::exchange(player.awake, true)) players.emplace_back(player);
}

void Playback::Run(bool onlyNew) {
    // A clip may switch on objects with clips of their own, which join the list and are shown in the same pass.
    for (std::size_t i = 0; i < players.size(); ++i) {
        ClipPlayer* player = players[i].Get();
        if (!player || !player->IsMoving() || (onlyNew && player->clock)) continue;
        try {
            player->Advance();
        } catch (...) {
            player->Reset();
            Log::Exception(std::current_exception());
        }
    }
    std::erase_if(players, [](const Ref<ClipPlayer>& player) {
        if (player) player->awake = player->IsMoving();
        return !player || !player->awake;
    });
}

void RegisterAnimationComponents() {
    World::Register<Animator, Skeleton, Skin>();
}

} // namespace Engine
