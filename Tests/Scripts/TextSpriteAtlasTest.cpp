/*
 * Builds a sprite asset for text from a small inline atlas and checks the glyph, character and
 * index lookups that result. Lookup by name works straight from the atlas, while lookup by index
 * needs the update call first.
 */
#include "Scripts/Utilities/TextSpriteAtlas.h"

#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

class TextSprites : public GameTest {
protected:
    TextSpriteAtlas WithSprites(const std::string& sprites) {
        // The sprites share one page of 256 by 256, and an empty string gives an atlas without
        // sprites.
        AddAsset(AssetKind::Atlas, "Inline",
                 R"({"pages": [{"size": [256, 256], "full": "Inline.json", "half": "Inline.json"}], "sprites": {)" +
                     sprites + "}}");
        return FromJson<TextSpriteAtlas>(R"({"atlas": "Inline"})");
    }
};

TEST_F(TextSprites, EachSpriteGetsOneEntryInEveryTable) {
    TextSpriteAtlas asset = WithSprites(R"(
        "Coin": {"page": 0, "rect": [0, 0, 8, 8], "pivot": [0.5, 0.5], "border": 0, "pixelsPerUnit": 8},
        "Gem": {"page": 0, "rect": [10.5, 20, 64, 32], "pivot": [0.25, 0.75], "border": 0, "pixelsPerUnit": 16})");
    const Asset<Sprite> gem = asset.GetSpriteByName("Gem");
    ASSERT_TRUE(gem);
    EXPECT_FALSE(asset.GetSpriteByIndex(0));

    asset.UpdateSpriteAssetFromAtlas();
    // The second update must replace the first one's entries, or the tables would hold four.
    asset.UpdateSpriteAssetFromAtlas();

    ASSERT_EQ(asset.glyphTable.size(), 2);
    const auto& glyph = asset.glyphTable.at(asset.FindCharacter("Gem")->glyphIndex);
    // The corner loses its fraction, 10.5 becoming 10. Sizes are divided by pixelsPerUnit, so 64
    // by 32 at 16 gives 4 by 2. The pivot then sets the bearing: -0.25 * 4 = -1 and 0.75 * 2 =
    // 1.5.
    EXPECT_EQ(glyph.corner, IVec2(10, 20));
    EXPECT_EQ(glyph.size, Vec2(4, 2));
    EXPECT_EQ(glyph.bearing, Vec2(-1, 1.5));
    EXPECT_EQ(glyph.advance, 4);
    EXPECT_EQ(asset.material->mainTexture, gem->texture);
    EXPECT_EQ(asset.GetSpriteByIndex(1), gem);
    EXPECT_FALSE(asset.GetSpriteByIndex(-1) || asset.GetSpriteByIndex(2) || asset.FindCharacter("Star"));
}

TEST_F(TextSprites, AMissingOrEmptyAtlasIsReported) {
    TextSpriteAtlas unassigned;
    unassigned.UpdateSpriteAssetFromAtlas();
    WithSprites("").UpdateSpriteAssetFromAtlas();

    EXPECT_FALSE(unassigned.GetSpriteByName("Coin"));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("SpriteAtlas is not assigned", "No sprites found in the SpriteAtlas"));
}

} // namespace
} // namespace Borvane
