#pragma once

#include "Tools/Content/Files.h"

namespace Content {

class Cache;

/// Music loops, and is quieter than effects.
enum class SoundRole { Music, Effect };

bool IsSound(const Path& file);

/// Renders a tune or a recipe, and returns the WAV file.
Path BuildSound(const Path& file, SoundRole role, const Path& soundFont, Cache& cache);

} // namespace Content
