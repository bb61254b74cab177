/*
 * Lays sprites out on pages and paints those pages as PNG files. The constructor fixes the layout
 * from the sprites' sizes alone; Description and BuildPage then only read it, so they may run in
 * any order. A cell's index points into the sorted sprites, which must therefore not be reordered
 * afterwards. BuildPage asks the cache for a page and has Paint draw it only if no results exist
 * for the same inputs.
 */
#include "Tools/Content/Atlas.h"

#include "Tools/Content/Cache.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace Content {
namespace {

std::array<int, 4> Numbers(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

Atlas::Atlas(std::string atlasName, std::vector<Sprite> members, bool pagePerDrawing)
    : name(std::move(atlasName)), sprites(std::move(members)) {
    // Sorting by name makes the layout independent of the order in which the sprites were handed
    // over.
    std::ranges::sort(sprites, {}, &Sprite::name);
    // The groups keep the order of their first sprites, so that the pages' numbers do not follow the cache's paths.
    std::vector<std::vector<std::size_t>> groups;
    std::map<Path, std::size_t> groupOfRaster;
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        // Without `pagePerDrawing` all sprites share the empty path as their key and so form one
        // group. With it, sprites from rasters A, B, A give the groups {0, 2} and {1}.
        const auto [group, isNew] =
            groupOfRaster.try_emplace(pagePerDrawing ? sprites[index].raster : Path(), groups.size());
        if (isNew) groups.emplace_back();
        groups[group->second].push_back(index);
    }
    for (const std::vector<std::size_t>& group : groups) {
        std::vector<Size> sizes;
        for (const std::size_t index : group) sizes.push_back({sprites[index].area.width, sprites[index].area.height});
        for (Page& page : Pack(sizes)) {
            // Pack numbers the cells by their place in `sizes`. In the group {1, 4}, index 1 thus
            // becomes sprite 4.
            for (Cell& cell : page.cells) cell.index = group[cell.index];
            pages.push_back(std::move(page));
        }
    }
}

std::string Atlas::Description() const {
    nlohmann::json json;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const auto& [size, cells] = pages[page];
        json["pages"].push_back(
            {{"full", FullName(page)}, {"half", HalfName(page)}, {"size", {size.width, size.height}}});
        for (const Cell& cell : cells) {
            const Sprite& sprite = sprites[cell.index];
            nlohmann::json& entry = json["sprites"][sprite.name];
            entry["page"] = page;
            // The game gets the picture without its padding, in pixels of the full-size page.
            entry["rect"] = Numbers(cell.picture);
            entry["pivot"] = sprite.pivot;
            entry["border"] = sprite.border;
            entry["pixelsPerUnit"] = sprite.pixelsPerUnit;
        }
    }
    return json.dump();
}

std::array<Path, 2> Atlas::BuildPage(std::size_t page, Cache& cache) const {
    Digest inputs;
    // A raster's path contains the digest of its drawing's inputs, so a changed drawing changes
    // this digest without its pixels being read. Pivot, border and pixels per unit are left out
    // because they reach the description but not the pixels.
    for (const Cell& cell : pages[page].cells) {
        const Sprite& sprite = sprites[cell.index];
        inputs.Add(fmt::format("{} {} {} {}", sprite.raster.native(), fmt::join(Numbers(sprite.area), " "),
                               fmt::join(Numbers(cell.padded), " "), static_cast<int>(sprite.edges)));
    }
    const Path results = cache.Results(FullName(page), inputs, [&](const Path& draft) { Paint(page, draft); });
    return {results / FullName(page), results / HalfName(page)};
}

std::string Atlas::FullName(std::size_t page) const {
    return fmt::format("{}-{}.png", name, page);
}

std::string Atlas::HalfName(std::size_t page) const {
    return fmt::format("{}-{}.half.png", name, page);
}

void Atlas::Paint(std::size_t page, const Path& folder) const {
    const auto& [size, cells] = pages[page];
    // Grouping by raster means that each sheet is loaded once per page, however many of its
    // sprites are there.
    std::map<Path, std::vector<Cell>> cellsByRaster;
    for (const Cell& cell : cells) cellsByRaster[sprites[cell.index].raster].push_back(cell);

    Image full(size);
    Image half({size.width / 2, size.height / 2});
    for (const auto& [raster, sheetCells] : cellsByRaster) {
        const Image sheet = Image::LoadPng(raster);
        for (const auto& [index, picture, padded] : sheetCells) {
            // Cutting twice keeps the sprite's neighbours on the sheet out of its padding.
            const Rect withPadding{padded.x - picture.x, padded.y - picture.y, padded.width, padded.height};
            Image cell = sheet.Cut(sprites[index].area).Cut(withPadding, sprites[index].edges);
            // The half size is taken before Bleed changes the cell, so each size is bled from its
            // own pixels.
            Image halfCell = cell.Halved();
            cell.Bleed();
            halfCell.Bleed();
            full.Paste(cell, padded.x, padded.y);
            // The halves line up with the full page only where the padded corner is even: x = 6
            // goes to 3, but 7 would go there too.
            half.Paste(halfCell, padded.x / 2, padded.y / 2);
        }
    }
    full.SavePng(folder / FullName(page));
    half.SavePng(folder / HalfName(page));
}

} // namespace Content
