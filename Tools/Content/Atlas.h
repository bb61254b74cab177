#pragma once

#include "Tools/Content/Files.h"
#include "Tools/Content/Packer.h"
#include "Tools/Content/Sprite.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Content {

class Cache;

/// Sprites laid out on pages. The layout needs only their sizes; no pixel is touched until a page is built.
class Atlas {
public:
    /// With `pagePerDrawing`, the sprites of each drawing have pages of their own, so that showing one drawing of
    /// many reads only its own pixels.
    Atlas(std::string name, std::vector<Sprite> sprites, bool pagePerDrawing = false);

    const std::string& Name() const { return name; }
    std::size_t PageCount() const { return pages.size(); }

    /// The JSON text that tells the game where each sprite is.
    std::string Description() const;

    /// Returns the page's PNG files, at full and at half size, under the names that the description gives.
    std::array<Path, 2> BuildPage(std::size_t page, Cache& cache) const;

private:
    std::string FullName(std::size_t page) const;
    std::string HalfName(std::size_t page) const;
    void Paint(std::size_t page, const Path& folder) const;

    std::string name;
    std::vector<Sprite> sprites;
    std::vector<Page> pages;
};

} // namespace Content
