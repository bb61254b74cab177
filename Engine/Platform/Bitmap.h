#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <vector>

namespace Engine {

/// Red, green, blue and an alpha that is not premultiplied.
using Pixel = std::array<std::uint8_t, 4>;

/// A picture in memory. As in its file, and unlike on the screen, y counts down from the top.
struct Bitmap {
    explicit Bitmap(IVec2 size, Pixel fill = {}) : size(size), pixels(size.x * size.y, fill) {}

    /// Reads on a thread of its own. An error names the file, here and in saving.
    static std::future<Bitmap> LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    IVec2 size;
    std::vector<Pixel> pixels;
};

} // namespace Engine
