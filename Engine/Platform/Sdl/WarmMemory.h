#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <optional>

namespace Engine {

/// Memory for the next large texture, made ready away from the main thread. A software driver clears a new texture,
/// and where its memory is new to the process every page of it faults first, which for a large one takes longer than
/// a frame. So a block is taken from the main heap beforehand, its pages are touched on another thread, and it is
/// given back just before the texture is created, which then takes it. There is one block at a time, so that the
/// memory held ahead stays that of one texture.
class WarmMemory {
public:
    using Clock = std::chrono::steady_clock;
    /// From this size a block has a mapping of its own, which is new to the process each time; smaller ones mostly
    /// come from heap memory that has been in use already.
    static constexpr std::size_t LargeBlock = 1 << 20;

    /// Sets the rule by which the process takes and gives back large blocks.
    WarmMemory();
    WarmMemory(const WarmMemory&) = delete;
    WarmMemory& operator=(const WarmMemory&) = delete;
    ~WarmMemory() { LetGo(); }

    /// Whether a texture of this many bytes would now be created at little cost. If it would not, the block for it is
    /// begun, once the one being made ready is done, and in place of a ready one that does not suit it.
    bool IsReadyFor(std::size_t bytes, Clock::time_point now = Clock::now());

    /// While it lives, large blocks come from the main heap and what is freed stays there, so that the texture that
    /// is being created takes the block that suits it.
    class Taking {
    public:
        explicit Taking(WarmMemory& memory, std::size_t bytes);
        Taking(const Taking&) = delete;
        Taking& operator=(const Taking&) = delete;
        ~Taking();

    private:
        bool isGiven = false;
    };
    /// Gives the block back, if it suits, as a texture of this many bytes is about to be created.
    Taking Take(std::size_t bytes) { return Taking(*this, bytes); }

    /// Lets the block go, and gives its memory back, if it has been ready this long and no texture took it.
    void LetGoUnused(std::chrono::milliseconds unused, Clock::time_point now = Clock::now());
    bool HoldsBlock() const { return block.has_value(); }

    /// Gives the memory that the heap holds free back to the system, as after a large texture is destroyed.
    static void GiveFreedBack();

private:
    struct Block {
        char* memory;
        std::size_t bytes;
        std::future<void> touching;
        /// When it was first seen ready.
        std::optional<Clock::time_point> ready;
    };

    bool IsTouched();
    void LetGo();

    std::optional<Block> block;
};

} // namespace Engine
