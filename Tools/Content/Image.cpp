/*
 * Loads, saves and reshapes pictures of four-byte pixels. Cut maps coordinates beyond the edge
 * back into the picture, while Halved and Bleed share one alpha-weighted average. PNGs are encoded
 * in memory and then handed to WriteFile.
 */
#include "Tools/Content/Image.h"

#include "Tools/Content/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Content {
namespace {

// Pixel has the same four bytes in the same order as stb's RGBA, which lets whole pictures be
// copied or encoded without conversion.
constexpr int Channels = sizeof(Pixel);

/// The average of some pixels, in which a colour counts for as much as it is opaque.
class Blend {
public:
    void Add(Pixel pixel) {
        red += pixel.red * pixel.alpha;
        green += pixel.green * pixel.alpha;
        blue += pixel.blue * pixel.alpha;
        alpha += pixel.alpha;
        ++count;
    }

    Pixel Average() const {
        // Without any opacity there is no weight to divide by, so the result is transparent black.
        if (alpha == 0) return {};
        // An opaque pixel with red 200 and a transparent one with red 0 give red (51000 + 127) /
        // 255 = 200 and alpha (255 + 1) / 2 = 128. Alpha is divided by the count, as it has no
        // weight of its own.
        return {Divide(red, alpha), Divide(green, alpha), Divide(blue, alpha), Divide(alpha, count)};
    }

private:
    static std::uint8_t Divide(unsigned sum, unsigned weight) { return (sum + weight / 2) / weight; }

    unsigned red = 0, green = 0, blue = 0, alpha = 0, count = 0;
};

// For length 10, position -3 becomes 7 when repeating and 0 when extending. The length is added
// because the remainder of a negative number is negative in C++.
int Inside(int position, int length, Edges edges) {
    return edges == Edges::Repeat ? (position % length + length) % length : std::clamp(position, 0, length - 1);
}

} // namespace

Image::Image(Size size) : size(size), pixels(size.width * size.height) {}

Image Image::LoadPng(const Path& file) {
    Size size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &size.width, &size.height, nullptr, Channels), stbi_image_free);
    if (!bytes) throw Error("cannot read {}", file.string());
    Image image(size);
    std::memcpy(image.pixels.data(), bytes.get(), image.pixels.size() * Channels);
    return image;
}

void Image::SavePng(const Path& file) const {
    // stb's own file writer does not notice a full disk.
    std::string png;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(append, &png, size.width, size.height, Channels, pixels.data(), 0))
        throw Error("cannot encode {}", file.string());
    WriteFile(file, png);
}

Image Image::Cut(Rect area, Edges edges) const {
    Image cut({area.width, area.height});
    for (int y = 0; y < area.height; ++y) {
        const int row = Inside(area.y + y, size.height, edges);
        for (int x = 0; x < area.width; ++x) cut.At(x, y) = At(Inside(area.x + x, size.width, edges), row);
    }
    return cut;
}

// Overwrites pixels without blending. Nothing is clipped, so the pasted picture must lie wholly
// within this one.
void Image::Paste(const Image& image, int x, int y) {
    for (int row = 0; row < image.size.height; ++row) std::copy_n(&image.At(0, row), image.size.width, &At(x, y + row));
}

Image Image::Halved() const {
    Image half({size.width / 2, size.height / 2});
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            Blend blend;
            // Corners 0 to 3 visit the square's top left, top right, bottom left and bottom right.
            for (int corner = 0; corner < 4; ++corner) blend.Add(At(2 * x + corner % 2, 2 * y + corner / 2));
            half.At(x, y) = blend.Average();
        }
    }
    return half;
}

void Image::Bleed() {
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (At(x, y).alpha != 0) continue;
            Blend blend;
            for (int row = std::max(y - 1, 0); row < std::min(y + 2, size.height); ++row)
                for (int column = std::max(x - 1, 0); column < std::min(x + 2, size.width); ++column)
                    blend.Add(At(column, row));
            At(x, y) = blend.Average();
            // Alpha stays 0, so a pixel filled earlier has no weight when its neighbours are
            // averaged. That is why the work can be done in place without colours creeping
            // further.
            At(x, y).alpha = 0;
        }
    }
}

} // namespace Content
