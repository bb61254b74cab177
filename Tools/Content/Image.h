#pragma once

#include "Tools/Content/Files.h"
#include "Tools/Content/Geometry.h"

#include <cstdint>
#include <vector>

namespace Content {

/// The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// What lies beyond the edge of a picture: more of that edge, or the picture again.
enum class Edges { Extend, Repeat };

class Image {
public:
    /// A transparent image.
    explicit Image(Size size);

    static Image LoadPng(const Path& file);
    void SavePng(const Path& file) const;

    Size Dimensions() const { return size; }
    Pixel& At(int x, int y) { return pixels[y * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.width + x]; }

    /// A copy of the area, which may reach beyond the image.
    Image Cut(Rect area, Edges edges = Edges::Extend) const;
    void Paste(const Image& image, int x, int y);

    /// Averages each square of four pixels, weighting their colours by their alpha. The size must be even.
    Image Halved() const;

    /// Gives each transparent pixel the colour of its visible neighbours, which bilinear filtering mixes with it.
    void Bleed();

private:
    Size size;
    std::vector<Pixel> pixels;
};

} // namespace Content
