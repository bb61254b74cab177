#pragma once

#include "Engine/Platform/Bitmap.h"

#include <memory>

namespace Engine {

/// A letter in white, cut to its ink.
struct Letterform {
    Bitmap bitmap{{0, 0}};
    /// Where the bitmap's lower-left corner lies, right of the pen and above the baseline.
    IVec2 offset{0};
};

/// A typeface. Its measures are fractions of the size that it is set in. It needs no display.
class Font {
public:
    /// Into how many steps a pixel is divided along a line.
    static constexpr int Subpixels = 4;

    /// Throws an error that names the file.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool Has(char32_t letter) const;
    float CapHeight() const;
    float Advance(char32_t letter) const;
    /// What is added to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right) const;

    /// At a size in pixels, with the pen `shift` subpixels right of a whole pixel.
    Letterform Rasterise(char32_t letter, int size, int shift);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
};

} // namespace Engine
