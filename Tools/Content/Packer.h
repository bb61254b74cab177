#pragma once

#include "Tools/Content/Geometry.h"

#include <cstddef>
#include <vector>

namespace Content {

/// The longest side of a texture that every device takes.
constexpr int MaxPageSide = 2048;

struct Cell {
    std::size_t index = 0; ///< Which of the sizes it holds.
    Rect picture;
    Rect padded;
};

struct Page {
    Size size;
    std::vector<Cell> cells;
};

/// Lays pictures out on few and small pages. Every cell and page is on even coordinates, so that it can be halved, and
/// a picture has padding all round, except where it is about as long as a page.
std::vector<Page> Pack(const std::vector<Size>& sizes);

} // namespace Content
