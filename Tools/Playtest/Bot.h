#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"

#include <optional>
#include <vector>

namespace Borvane {
class LevelManager;
class TofuManager;
} // namespace Borvane

namespace Playtest {

class Phone;

/// What the bot sees of the round in one frame. Heights and widths are in world units.
struct Sighting {
    bool playing = false;
    /// The cat stands, and a tap now would make it jump.
    bool ready = false;
    int landed = 0;
    float catHeight = 0;
    float catHalfWidth = 0;

    /// The block that slides towards the tower, if any.
    struct Arrival {
        const void* block;
        float x, velocity, halfWidth, top;
        /// How far from the axis its centre may be for a landing to count as one in the centre.
        float centreBand;
    };
    std::optional<Arrival> arrival;
};

/// Plays a round as a player would, by tapping, aiming each jump so that the cat comes down on the middle of the
/// arriving block. It learns the jump's shape from the first jump that it sees, and then plans each tap ahead.
class Bot {
public:
    struct Outcome {
        int landed = 0;
        bool failed = false;
        /// The game stopped its clock, as it does while the connection is lost.
        bool paused = false;
    };

    Bot(Phone& phone, std::uint64_t seed) : phone(phone), random(seed) {}

    /// Until `blocks` more have landed, the round fails, or the game pauses. `jitter` is the standard deviation of its
    /// tap times, in seconds. Throws when no round is played, or it stalls.
    Outcome Play(int blocks, double jitter);

private:
    Sighting Look();
    /// The frame, counted from now, in which to let go, or nothing if no tap lands on the block yet.
    std::optional<int> Plan(const Sighting& now) const;
    void Tap(const Sighting& now);
    void Step();
    double Gaussian();

    Phone& phone;
    Engine::Ref<Borvane::LevelManager> level;
    Engine::Ref<Borvane::TofuManager> tower;
    double jitter = 0;
    Engine::RandomStream random;

    /// The cat's height above where it took off, for each frame after the tap.
    std::vector<float> jump;
    std::vector<float> recording;
    float takeOff = 0;
    bool recordingJump = false;

    const void* plannedFor = nullptr;
    std::optional<int> releaseIn;
    int framesSinceLanding = 0;
};

} // namespace Playtest
