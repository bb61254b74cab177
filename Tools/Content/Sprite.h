#pragma once

#include "Tools/Content/Files.h"
#include "Tools/Content/Geometry.h"
#include "Tools/Content/Image.h"

#include <array>
#include <string>

namespace Content {

/// A piece of a drawing, with what the game must know to show it.
struct Sprite {
    std::string atlas;
    std::string name;
    Path raster; ///< The whole drawing as a PNG. It is in the cache, so the path changes whenever the picture does.
    Rect area;   ///< Within the raster.
    std::array<double, 2> pivot{0.5, 0.5}; ///< As fractions of the size, from the lower left.
    std::array<double, 4> border{};        ///< Left, bottom, right, top.
    double pixelsPerUnit = 150;
    Edges edges = Edges::Extend;
};

} // namespace Content
