#include "Tools/Playtest/Bot.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Screen.h"
#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/PlayerController.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/TofuManager.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Tools/Playtest/Phone.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Playtest {

using namespace Engine;

namespace {

/// A round that lands nothing for this long has stalled.
constexpr double StallTime = 90;
/// A round must have begun within this time.
constexpr double StartTime = 30;
/// How far ahead a tap is planned.
constexpr double Horizon = 3;
/// After a landing, taps are not taken for 0.2 s.
constexpr double TapDelay = 0.25;
/// A landing is aimed this much inside the centre band, so that a plan made on one frame holds on the next.
constexpr float CentreMargin = 0.8f;

} // namespace

Bot::Outcome Bot::Play(int blocks, double jitter) {
    this->jitter = jitter;
    if (!phone.RunUntil([this] { return Look().playing; }, StartTime))
        throw std::runtime_error("no round is being played");

    Sighting now = Look();
    const int start = now.landed;
    int lastLanded = start;
    double lastProgress = phone.Uptime();
    bool wasReady = now.ready;
    for (;;) {
        now = Look();
        if (now.landed - start >= blocks) return {now.landed - start, false};
        if (!now.playing) return {now.landed - start, true};
        if (Time::Scale() == 0) return {.landed = now.landed - start, .paused = true};
        if (now.landed != lastLanded) {
            lastLanded = now.landed;
            lastProgress = phone.Uptime();
        }
        if (phone.Uptime() - lastProgress > StallTime)
            throw std::runtime_error(fmt::format("nothing has landed for {} s", StallTime));

        if (recordingJump) {
            if (now.ready) {
                recordingJump = false;
                if (jump.empty()) jump = std::move(recording);
            } else {
                recording.push_back(now.catHeight - takeOff);
            }
        }
        framesSinceLanding = now.ready && !wasReady ? 0 : framesSinceLanding + 1;
        wasReady = now.ready;

        if (!now.ready) {
            releaseIn.reset();
            plannedFor = nullptr;
        } else if (now.arrival && now.arrival->block != plannedFor && !jump.empty()) {
            // Each block gets one plan, and the jitter is drawn once for it.
            if (const std::optional<int> frame = Plan(now)) {
                plannedFor = now.arrival->block;
                const int off = static_cast<int>(std::lround(Gaussian() * jitter / phone.FrameTime()));
                releaseIn = std::max(2, *frame + off);
            }
        } else if (jump.empty() && !releaseIn) {
            // Learns the jump's shape while no block is near; or, too late for that, jumps just before it comes.
            const auto& arrival = now.arrival;
            const float gap = arrival ? std::abs(arrival->x) - arrival->halfWidth - now.catHalfWidth : 0;
            const double contact = arrival ? gap / std::max(std::abs(arrival->velocity), 0.01f) : Horizon;
            if (contact > 1.2 || contact < 0.3) releaseIn = 2;
        }

        if (releaseIn && *releaseIn <= 2) {
            Tap(now);
        } else {
            if (releaseIn) --*releaseIn;
            Step();
        }
    }
}

Sighting Bot::Look() {
    using namespace Borvane;
    Sighting seen;
    // Searching the world between every two frames would leave the game's own data cold in the caches, and the more
    // blocks the tower has, the colder: so the managers are found once, and again only once they are gone.
    if (!level) level = World::FindAny<LevelManager>(Include::Inactive);
    if (!tower) tower = World::FindAny<TofuManager>(Include::Inactive);
    if (!level || !tower || !level->Cat()) return seen;

    const PlayerController& cat = *level->Cat();
    const Rect catBounds = cat.Object().GetComponent<BoxCollider>()->Bounds();
    const eGameState state = level->CurrentState();
    seen.playing = level->IsPlaying();
    seen.ready = seen.playing && cat.IsReady() && !cat.IsJumping() && state != eGameState::Jumping &&
                 state != eGameState::Rocket && state != eGameState::EndRocket && !CanvasManager::IsPopupShown();
    seen.landed = tower->LandedTofuCount();
    seen.catHeight = catBounds.min.y;
    seen.catHalfWidth = catBounds.Size().x / 2;

    const Ref<Block> block = tower->FirstArriving();
    if (!block || !block->IsMoving() || !block->Collider()) return seen;
    const Rect bounds = block->Collider()->Bounds();
    const float x = bounds.Center().x, velocity = block->Velocity().x;
    // A block that a shield sent back leaves, and needs no jump.
    if (x * velocity >= 0) return seen;
    seen.arrival = Sighting::Arrival{.block = block.Get(),
                                     .x = x,
                                     .velocity = velocity,
                                     .halfWidth = bounds.Size().x / 2,
                                     .top = bounds.max.y,
                                     .centreBand = tower->TofuCenterSize() * bounds.Size().x / 2};
    return seen;
}

std::optional<int> Bot::Plan(const Sighting& now) const {
    const Sighting::Arrival& block = *now.arrival;
    const double dt = phone.FrameTime();
    const float towerTop = now.catHeight;
    const float rise = block.top - towerTop;
    const float reach = block.halfWidth + now.catHalfWidth;
    const auto blockAt = [&](int frame) {
        const float x = block.x + block.velocity * static_cast<float>(frame * dt);
        return x * block.x <= 0 ? 0.f : x;
    };

    // Where the block's centre is when the cat comes down on it, for a release in `release` frames; nothing if the
    // block hits the cat first, or the cat comes down beside it.
    const auto landingOffset = [&](int release) -> std::optional<float> {
        float previous = 0;
        for (int frame = 1; frame <= release + static_cast<int>(jump.size()); ++frame) {
            const float height = frame <= release ? 0 : jump[frame - release - 1];
            const float x = blockAt(frame);
            const bool over = std::abs(x) < reach;
            if (frame > release && height < previous && height <= rise) return over ? std::optional(x) : std::nullopt;
            if (over && height < rise) return std::nullopt;
            previous = height;
        }
        return std::nullopt;
    };

    const int earliest = std::max(2, static_cast<int>(std::ceil(TapDelay / dt)) - framesSinceLanding);
    const int latest = static_cast<int>(Horizon / dt);
    std::vector<int> centred;
    std::optional<int> best;
    float bestOffset = reach;
    for (int release = earliest; release <= latest; ++release) {
        const std::optional<float> offset = landingOffset(release);
        if (!offset) {
            if (!centred.empty()) break;
            continue;
        }
        if (std::abs(*offset) <= block.centreBand * CentreMargin) centred.push_back(release);
        if (std::abs(*offset) < bestOffset) {
            bestOffset = std::abs(*offset);
            best = release;
        }
    }
    if (!centred.empty()) return centred[centred.size() / 2];
    return best;
}

void Bot::Tap(const Sighting& now) {
    // The middle of the stage, where the HUD has no control.
    phone.Tap(Vec2(Screen::Size()) * Vec2(0.5f, 0.55f));
    releaseIn.reset();
    recordingJump = true;
    recording.clear();
    takeOff = now.catHeight;
}

void Bot::Step() {
    phone.Step();
}

double Bot::Gaussian() {
    // Box and Muller's way from two uniform numbers to one of the normal distribution.
    const double u = 1.0 - random.Fraction(), v = random.Fraction();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}

} // namespace Playtest
