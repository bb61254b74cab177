/*
 * Packs lists of bare picture sizes and checks the geometry of the pages that come back. Each cell
 * names its picture by index in the list, which is how the results are matched to the input. One
 * test holds many random sizes to general rules, and the others pin exact numbers for a few chosen
 * sizes.
 */
#include "Tools/Content/Packer.h"

#include <gtest/gtest.h>

#include <random>

namespace Content {
namespace {

bool Overlap(Rect a, Rect b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

TEST(Packer, EveryPictureGetsAnEvenPaddedCellOfItsOwn) {
    std::minstd_rand random(1);
    std::vector<Size> sizes(150);
    for (Size& size : sizes) size = {static_cast<int>(random() % 500 + 1), static_cast<int>(random() % 500 + 1)};

    const std::vector<Page> pages = Pack(sizes);

    EXPECT_EQ(pages.size(), 3);
    std::vector<Size> placed(sizes.size());
    for (const auto& [size, cells] : pages) {
        EXPECT_LE(std::max(size.width, size.height), MaxPageSide);
        for (const auto& [index, picture, padded] : cells) {
            placed[index] = {picture.width, picture.height};
            // An or of numbers is even only if each of them is. The picture's width and height are
            // left out, as they may be odd.
            EXPECT_EQ((picture.x | picture.y | padded.x | padded.y | padded.width | padded.height) % 2, 0);
            EXPECT_GE(std::min({picture.x - padded.x, picture.y - padded.y, padded.Right() - picture.Right(),
                                padded.Bottom() - picture.Bottom()}),
                      2);
            EXPECT_TRUE(padded.Right() <= size.width && padded.Bottom() <= size.height);
            // A cell overlaps itself, so the two sides agree only if it overlaps no other cell and
            // no index occurs twice on the page.
            for (const Cell& other : cells) EXPECT_EQ(Overlap(padded, other.padded), other.index == index);
        }
    }
    EXPECT_EQ(placed, sizes);
}

TEST(Packer, PagesAreNoLargerThanNeeded) {
    EXPECT_EQ(Pack({{10, 20}}).at(0).size, (Size{14, 24}));

    // With 2 of padding on each side a picture takes 500 by 100, so this area leaves no space
    // unused.
    const Size size = Pack(std::vector<Size>(6, {496, 96})).at(0).size;
    EXPECT_EQ(size.width * size.height, 6 * 500 * 100);
}

TEST(Packer, PictureAsLongAsAPageGoesWithoutPaddingThatWay) {
    EXPECT_EQ(Pack({{MaxPageSide, 100}}).at(0).cells.at(0).picture, (Rect{0, 2, MaxPageSide, 100}));
    EXPECT_ANY_THROW(Pack({{MaxPageSide + 2, 100}}));
}

} // namespace
} // namespace Content
