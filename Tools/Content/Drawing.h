#pragma once

#include "Tools/Content/Files.h"
#include "Tools/Content/Sprite.h"

#include <vector>

namespace Content {

class Cache;

/// Whether the file only serves the drawings beside and above it.
bool IsShared(const Path& file);

/// Reads an SVG file's sprites and rasterises it. `sharedFiles` may hold those of other folders too.
std::vector<Sprite> BuildDrawing(const Path& file, const std::vector<Path>& sharedFiles, Cache& cache);

} // namespace Content
