#include "Engine/Platform/Sdl/WarmMemory.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t Large = 4 << 20;

/// Asks until the block is ready, as a frame does, for at most a few seconds.
bool AwaitReady(WarmMemory& memory, std::size_t bytes) {
    const auto deadline = WarmMemory::Clock::now() + 5s;
    while (!memory.IsReadyFor(bytes))
        if (WarmMemory::Clock::now() > deadline)
            return false;
        else
            std::this_thread::sleep_for(1ms);
    return true;
}

TEST(WarmMemory, ABlockIsMadeReadyForALargeTextureAndTakenOnlyByOneThatItSuits) {
    WarmMemory memory;
    EXPECT_TRUE(memory.IsReadyFor(WarmMemory::LargeBlock - 1));
    EXPECT_FALSE(memory.HoldsBlock());

    ASSERT_TRUE(AwaitReady(memory, Large));
    EXPECT_TRUE(memory.HoldsBlock());
    for (const std::size_t other : {std::size_t{1000}, Large / 2, Large * 2}) {
        {
            const WarmMemory::Taking taking = memory.Take(other);
        }
        EXPECT_TRUE(memory.HoldsBlock()) << other;
    }
    {
        const WarmMemory::Taking taking = memory.Take(Large);
    }
    EXPECT_FALSE(memory.HoldsBlock());

    // A ready block that does not suit the texture that asks next gives way to one that does.
    ASSERT_TRUE(AwaitReady(memory, Large));
    ASSERT_TRUE(AwaitReady(memory, Large * 2));
    {
        const WarmMemory::Taking taking = memory.Take(Large * 2);
    }
    EXPECT_FALSE(memory.HoldsBlock());
}

TEST(WarmMemory, ABlockThatNoTextureTakesIsLetGo) {
    WarmMemory memory;
    ASSERT_TRUE(AwaitReady(memory, Large));
    const auto now = WarmMemory::Clock::now();
    memory.LetGoUnused(500ms, now);
    EXPECT_TRUE(memory.HoldsBlock());
    memory.LetGoUnused(500ms, now + 1s);
    EXPECT_FALSE(memory.HoldsBlock());

    // Also one whose texture never asks again.
    memory.IsReadyFor(Large);
    const auto asked = WarmMemory::Clock::now();
    while (memory.HoldsBlock() && WarmMemory::Clock::now() < asked + 5s) {
        memory.LetGoUnused(0ms);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(memory.HoldsBlock());
}

} // namespace
} // namespace Engine
