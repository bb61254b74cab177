/*
 * Reads PNG files into bitmaps on threads of their own and writes bitmaps back, by way of 32-bit
 * RGBA surfaces. LoadPng hands Decode to a new thread, so a file that cannot be read throws from
 * the future's get, not from LoadPng. SavePng works on the caller's thread.
 */
#include "Engine/Platform/Bitmap.h"

#include "Engine/Platform/Sdl/Handle.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>

namespace Engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("Cannot {} {}: {}", action, file.string(), SDL_GetError()));
}

/// Frees what SDL keeps for a thread that it did not start.
struct ThreadScope {
    ~ThreadScope() { SDL_TLSCleanup(); }
};

Bitmap Decode(const std::filesystem::path& file) {
    // Declared first, so that its cleanup runs after the surface is freed and after Fail has read
    // this thread's error text.
    const ThreadScope scope;
    Surface surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) Fail("read", file);

    Bitmap bitmap({surface->w, surface->h});
    // Copied row by row, as a surface's pitch may be more than its width in bytes, while the
    // bitmap's rows are packed.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    surface->w * sizeof(Pixel));
    return bitmap;
}

} // namespace

std::future<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    // The library would start itself on first use, which two threads must not do at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    return std::async(std::launch::async, Decode, file);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and never frees them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

} // namespace Engine
