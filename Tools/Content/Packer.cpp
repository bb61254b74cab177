/*
 * Sorts pictures from tall to short and fills one page after another until none is waiting. Each
 * page is first filled at full width, which decides what it holds, and is then repacked at
 * narrower widths to save area. Cells carry the index of their size, since sorting loses the
 * original order.
 */
#include "Tools/Content/Packer.h"

#include "Tools/Content/Error.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <tuple>
#include <utility>

namespace Content {
namespace {

/// At half size this leaves the one pixel that bilinear filtering reaches.
constexpr int Padding = 2;
constexpr int WidthStep = 64;

// Rounds odd lengths up to even before padding: 51 becomes 52 + 4 = 56. Near the limit the padding
// gives way, so 2046 becomes 2048 rather than 2050.
int PaddedLength(int length) {
    return std::min(length + length % 2 + 2 * Padding, MaxPageSide);
}

// Must agree with PaddedLength: a length of 2044 still has room for 2 pixels on both sides, while
// 2045 starts at the cell's very edge.
int Inset(int length) {
    return length + 2 * Padding <= MaxPageSide ? Padding : 0;
}

struct Attempt {
    Page page;
    std::vector<Cell> leftOver;

    int Area() const { return page.size.width * page.size.height; }
};

Attempt FillPage(const std::vector<Cell>& cells, int width) {
    stbrp_context packer;
    // With as many nodes as the page is wide, stb need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, MaxPageSide, nodes.data(), width);

    Attempt attempt;
    Size& size = attempt.page.size;
    // Each cell is a copy, so the caller's list keeps its order and can be packed again at another
    // width.
    for (Cell cell : cells) {
        // One at a time, since stb would order equal sizes as the C library's qsort happens to.
        stbrp_rect place{.w = cell.padded.width, .h = cell.padded.height};
        if (!stbrp_pack_rects(&packer, &place, 1)) {
            attempt.leftOver.push_back(cell);
            continue;
        }
        cell.padded.x = place.x;
        cell.padded.y = place.y;
        cell.picture.x = place.x + Inset(cell.picture.width);
        cell.picture.y = place.y + Inset(cell.picture.height);
        size = {std::max(size.width, cell.padded.Right()), std::max(size.height, cell.padded.Bottom())};
        attempt.page.cells.push_back(cell);
    }
    return attempt;
}

/// The same cells on the page of least area that still holds them all.
Page Tighten(Attempt best) {
    // Copied because `best`, which owns the list, may be replaced during the loop.
    const std::vector<Cell> cells = best.page.cells;
    for (int width = MaxPageSide - WidthStep; width > 0; width -= WidthStep) {
        Attempt narrower = FillPage(cells, width);
        if (narrower.leftOver.empty() && narrower.Area() < best.Area()) best = std::move(narrower);
    }
    return std::move(best.page);
}

} // namespace

std::vector<Page> Pack(const std::vector<Size>& sizes) {
    std::vector<Cell> waiting;
    for (const auto [width, height] : sizes) {
        if (std::max(width, height) > MaxPageSide) throw Error("{} x {} does not fit on a page", width, height);
        waiting.push_back({waiting.size(), {0, 0, width, height}, {0, 0, PaddedLength(width), PaddedLength(height)}});
    }
    // Negated sides put the largest first. The index settles ties, so the same sizes give the same
    // layout.
    std::ranges::sort(waiting, {},
                      [](const Cell& cell) { return std::tuple(-cell.padded.height, -cell.padded.width, cell.index); });

    std::vector<Page> pages;
    // This ends because every size was checked against the page side, so each empty page takes at
    // least the first cell.
    while (!waiting.empty()) {
        Attempt attempt = FillPage(waiting, MaxPageSide);
        waiting = std::exchange(attempt.leftOver, {});
        pages.push_back(Tighten(std::move(attempt)));
    }
    return pages;
}

} // namespace Content
