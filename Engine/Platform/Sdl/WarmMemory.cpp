#include "Engine/Platform/Sdl/WarmMemory.h"

#include "Engine/Core/Future.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {
namespace {

/// A driver may pad a texture's rows and keeps a little beside it.
std::size_t WithRoom(std::size_t bytes) {
    constexpr std::size_t Beside = 256 << 10;
    return bytes + bytes / 64 + Beside;
}

/// What the rest of the process lives by. Pages and their decoded pictures come and go by the megabyte. Left to
/// itself, the library raises the size from which a block has a mapping of its own to that of each such block freed,
/// and keeps the later ones in a heap that it seldom gives back, so that a page no longer drawn would still weigh on
/// the process. The heap's end goes back only once a few pictures' worth lies free there: a software driver takes its
/// memory for a picture from the heap, a megabyte or so at 1080x1920, and gives it back once the picture is drawn.
/// Where that lay at the heap's end, the library's 128 KiB gave its pages back after each picture, and the next one
/// faulted on every page again.
void UsualRule() {
#ifdef __GLIBC__
    constexpr int FreeAtTheEnd = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, WarmMemory::LargeBlock);
    mallopt(M_TRIM_THRESHOLD, FreeAtTheEnd);
#endif
}

/// While a block is taken, or given back to be taken again. The largest that the library allows, above any texture.
void KeepingRule() {
#ifdef __GLIBC__
    constexpr int AboveAnyTexture = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, AboveAnyTexture);
    mallopt(M_TRIM_THRESHOLD, AboveAnyTexture);
#endif
}

/// Whether the block suits a texture: large enough, and not so much larger that much of it would be left over.
bool Suits(std::size_t block, std::size_t bytes) {
    return block >= WithRoom(bytes) && block - WithRoom(bytes) <= bytes / 4;
}

} // namespace

WarmMemory::WarmMemory() {
    UsualRule();
}

bool WarmMemory::IsReadyFor(std::size_t bytes, Clock::time_point now) {
    if (bytes < LargeBlock) return true;
    // One that is still being made ready is for a texture that is to be made first.
    if (block && !IsTouched()) return false;
    // One that is ready and does not suit is for a texture that was let go, or was not made when it could have been.
    if (block && !Suits(block->bytes, bytes)) LetGo();
    if (!block) {
        const std::size_t size = WithRoom(bytes);
        KeepingRule();
        auto* memory = static_cast<char*>(std::malloc(size));
        UsualRule();
        // Without it, the texture costs what it would have.
        if (!memory) return true;
        block.emplace(memory, size, std::async(std::launch::async, [memory, size] {
                          constexpr std::size_t Page = 4096;
                          for (std::size_t offset = 0; offset < size; offset += Page)
                              static_cast<volatile char*>(memory)[offset] = 0;
                      }));
    }
    if (!IsTouched()) return false;
    if (!block->ready) block->ready = now;
    return true;
}

WarmMemory::Taking::Taking(WarmMemory& memory, std::size_t bytes) {
    KeepingRule();
    // A small texture comes from memory that the heap has already. The block is kept for the one that it suits.
    if (bytes >= LargeBlock && memory.block && Suits(memory.block->bytes, bytes)) {
        memory.block->touching.wait();
        std::free(memory.block->memory);
        memory.block.reset();
        isGiven = true;
    }
}

WarmMemory::Taking::~Taking() {
    UsualRule();
    // What the texture left of the block goes back.
    if (isGiven) GiveFreedBack();
}

void WarmMemory::LetGoUnused(std::chrono::milliseconds unused, Clock::time_point now) {
    if (block && !block->ready && IsTouched()) block->ready = now;
    if (block && block->ready && now - *block->ready >= unused) {
        LetGo();
        GiveFreedBack();
    }
}

void WarmMemory::GiveFreedBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool WarmMemory::IsTouched() {
    return IsDone(block->touching);
}

void WarmMemory::LetGo() {
    if (!block) return;
    block->touching.wait();
    std::free(block->memory);
    block.reset();
}

} // namespace Engine
