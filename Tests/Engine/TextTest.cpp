/*
 * Checks text from parsing and measuring to the finished pixels. Paint() draws into a fixed box on
 * black, Show() also captures the picture, and BoundsOf() finds where a colour landed, so that
 * places and sizes can be compared in pixels. Later tests look at what is kept between pictures:
 * glyphs, which are made few at a time and stored on pages, and layouts, which must look like
 * fresh ones when at rest.
 */
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextLayout.h"
#include "Tests/Support/PictureTest.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Text : PictureTest {
    // The one sprite listed here is number 0, so <sprite=1> is out of range in the tests.
    void Prepare() override {
        PictureTest::Prepare();
        AddAsset(AssetKind::Data, "Text", R"({"font": "Quicksand-Bold", "sprites": ["A/Quarters"]})");
    }

    void Paint(std::string_view text, const TextStyle& style, const Mat4& transform = Mat4(1)) {
        Painter& painter = Renderer::Get().Begin({0, 0, 0});
        painter.SetTransform(transform);
        layout.Draw(painter, text, style, {{20, 20}, {180, 180}}, 1);
    }

    Bitmap Show(std::string_view text, const TextStyle& style, const Mat4& transform = Mat4(1)) {
        Paint(text, style, transform);
        return Renderer::Get().Capture();
    }

    /// Around the pixels that have exactly this colour.
    static Rect BoundsOf(const Bitmap& picture, Pixel color) {
        // Starts inside out, with the minimum at the far corner, so that the first match sets all
        // four sides and no match leaves it empty. Blended edge pixels do not match, hence the
        // tolerances in the tests.
        Rect bounds{picture.size, {0, 0}};
        for (int y = 0; y < picture.size.y; ++y)
            for (int x = 0; x < picture.size.x; ++x)
                if (PixelAt(picture, {x, y}) == color) bounds = bounds.Union(Rect::FromSize({x, y}, {1, 1}));
        return bounds;
    }

    TextLayout layout;
};

using TextWithoutDisplay = RuntimeTest;

TEST_F(Text, MalformedTagsAndBytesAreShownAsWellAsCanBe) {
    // Surplus or crossed closing tags vanish, while a tag with a bad value stays as text. In
    // "<<size=5>>" the inner tag goes and "<>" is left. Of the bytes, FF and 80 give one mark
    // each, as do the broken sequences C0 AF, E1 BB and E1. The z after them must survive; a
    // letter from a to f would be read as part of the hex escape.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<color=red>b<size=9>c</color>d</size></size>", U"abcd"},
        {"1 < 2 <b> <color=sky> <size=> <size=1", U"1 < 2 <b> <color=sky> <size=> <size=1"},
        {"<sprite=1><sprite=-1><<size=5>>", U"<sprite=1><sprite=-1><>"},
        {"dữ 😺", U"dữ 😺"},
        {"a\xFF\x80z\xC0\xAF\xE1\xBBz\xE1", U"a\uFFFD\uFFFDz\uFFFD\uFFFDz\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string letters;
        for (const Symbol& symbol : ParseRichText(text, {}, Renderer::Get().Glyphs().InlineSprites()))
            letters += symbol.letter;
        EXPECT_EQ(letters, expected) << text;
        EXPECT_FALSE(BoundsOf(Show(text, {}), White).IsEmpty()) << text;
    }
    EXPECT_EQ(ParseRichText("<size=5>", {.richText = false}, {}).size(), 8);

    // Without shrinking, the box does not rein in these sizes, so the parsed size itself has to be
    // limited.
    for (const char* absurd : {"<size=1e30>W", "<size=nan>W", "<size=-5>W"}) {
        Paint(absurd, {.outline = 0.1f, .shrinkToFit = false});
        EXPECT_LE(layout.Measure(absurd, {}, 100).y, 1000) << absurd;
    }
}

TEST_F(TextWithoutDisplay, IsKernedAndWrappedAtSpaces) {
    TextLayout layout;
    const auto measure = [&](std::string_view text, float width = 1e6) {
        return layout.Measure(text, {.size = 100}, width);
    };
    EXPECT_LT(measure("To").x, measure("T").x + measure("o").x - 3);
    EXPECT_EQ(measure(""), Vec2(0));
    // An inner size replaces the outer one instead of multiplying it, and a tag left open lasts to
    // the end.
    EXPECT_EQ(measure("<size=50>a<size=200>b</size></size>"), measure("<size=50>a</size><size=200>b"));

    const Vec2 oneLine = measure("tall tower");
    // A width of exactly the line's own must not wrap it through rounding.
    EXPECT_EQ(measure("tall tower", oneLine.x), oneLine);
    // The extra spaces push the line over the width, and those at the break add nothing to either
    // line.
    EXPECT_EQ(measure("tall   tower", oneLine.x), measure("tall\ntower"));
    EXPECT_FLOAT_EQ(measure("tall\ntower").x, measure("tower").x);
    EXPECT_FLOAT_EQ(measure("a\n\nb").y, 340);
    EXPECT_LE(measure("unbreakable", 200).x, 201);
}

TEST_F(Text, CapitalsAreAlignedInTheBoxAndLongTextShrinksIntoIt) {
    const Rect centred = BoundsOf(Show("H", {.size = 100}), White);
    EXPECT_NEAR(centred.Center().x, 100, 1.5);
    EXPECT_NEAR(centred.Center().y, 100, 1.5);
    // Capitals are 0.7 of the size high, so 100 gives 70.
    EXPECT_NEAR(centred.Size().y, 70, 2);

    const Rect cornered =
        BoundsOf(Show("H", {.size = 40, .align = Align::Right, .verticalAlign = VerticalAlign::Top}), White);
    EXPECT_NEAR(cornered.max.x, 176, 3);
    EXPECT_NEAR(cornered.max.y, 174, 2);

    // One word stays on one line.
    const Rect shrunk = BoundsOf(Show("HAMMOCK", {.size = 50}), White);
    // The box is 160 wide, and the word should nearly fill it. At the full size of 50 the letters
    // would be 35 high, so less than 30 shows that they shrank.
    EXPECT_THAT(shrunk.Size().x, testing::AllOf(testing::Gt(145), testing::Le(160)));
    EXPECT_LT(shrunk.Size().y, 30);
}

TEST_F(Text, OutlineAndShadowLieBeneathEveryFill) {
    const Bitmap plain = Show("HH", {.size = 80});
    const Bitmap outlined = Show("HH", {.size = 80, .outline = 18, .outlineColor = {1, 0, 0}, .shadow = 10});
    // The same pixels must be white in both pictures, so the outline of one H may not cover the
    // fill of the other.
    for (std::size_t i = 0; i < plain.pixels.size(); ++i)
        ASSERT_EQ(plain.pixels[i] == White, outlined.pixels[i] == White);

    const Rect fill = BoundsOf(outlined, White), outline = BoundsOf(outlined, Red);
    EXPECT_NEAR(fill.min.x - outline.min.x, 18, 1);
    EXPECT_NEAR(outline.max.y - fill.max.y, 18, 1);
    // The shadow has the outline's colour and lies 10 lower, so red reaches 18 + 10 below the
    // fill.
    EXPECT_NEAR(fill.min.y - outline.min.y, 28, 1);
    // This pixel lies about 15 out from the letter's corner both ways, some 21 in all, which is
    // beyond the outline's 18.
    EXPECT_EQ(PixelAt(outlined, outline.max - 3.f), Black) << "The corner is round";
}

TEST_F(Text, TagsColourLettersAndInlineSpritesKeepTheirOwnColours) {
    const Bitmap picture = Show("<color=#FFFF00>I</color><sprite=0>I", {.size = 60, .color = {0, 1, 1}});
    const Rect tagged = BoundsOf(picture, {255, 255, 0, 255}), plain = BoundsOf(picture, {0, 255, 255, 255});
    // These are the sprite's own colours. Tinted with the text's cyan, its red would turn black
    // and its white cyan, and neither would be found.
    const Rect sprite = BoundsOf(picture, Red).Union(BoundsOf(picture, White));
    ASSERT_FALSE(tagged.IsEmpty() || plain.IsEmpty() || sprite.IsEmpty());
    EXPECT_LT(tagged.max.x, sprite.min.x);
    EXPECT_LT(sprite.max.x, plain.min.x);
    EXPECT_NEAR(sprite.Center().y, plain.Center().y, 1.5);
}

TEST_F(Text, GlidesWithFewNewGlyphsAndIsCrispAgainAtRest) {
    const Bitmap crisp = Show("Hop", {});
    const int before = Renderer::Get().Glyphs().RasterisedCount();
    for (int frame = 1; frame <= 100; ++frame) {
        runtime->Simulate(FrameTime);
        Paint("Hop", {}, glm::scale(Mat4(1), Vec3(0.1f + frame * 0.011f)));
    }
    // The scale grows from about 0.11 to 1.2 over 100 pictures, but each of the three letters may
    // be made in at most four new sizes.
    EXPECT_LE(Renderer::Get().Glyphs().RasterisedCount() - before, 3 * 4);

    const Mat4 betweenPixels = glm::translate(Mat4(1), {0.4f, 0.4f, 0});
    runtime->Simulate(FrameTime);
    // The first picture after a move is drawn between the pixels. In the next the text is at rest
    // and settles on whole pixels, where 0.4 rounds to 0.
    EXPECT_NE(Show("Hop", {}, betweenPixels).pixels, crisp.pixels);
    runtime->Simulate(FrameTime);
    EXPECT_EQ(Show("Hop", {}, betweenPixels).pixels, crisp.pixels);
}

TEST_F(Text, AtRestItDrawsWhatAFreshLayoutWouldAfterAnyChange) {
    struct Look {
        TextStyle style{.size = 40, .outline = 4, .outlineColor = {0, 0, 1}, .shadow = 3};
        float opacity = 1;
        Mat4 transform{1};
        Rect clip{{0, 0}, {200, 200}};
    };
    const auto show = [&](TextLayout& shown, const Look& look) {
        Painter& painter = Renderer::Get().Begin({0, 0, 0});
        painter.SetClip(look.clip);
        painter.SetTransform(look.transform);
        shown.Draw(painter, "Hop", look.style, {{20, 20}, {180, 180}}, look.opacity);
        return Renderer::Get().Capture();
    };
    const auto changed = [](auto change) {
        Look look;
        change(look);
        return look;
    };
    const std::pair<const char*, Look> cases[] = {
        {"recoloured", changed([](Look& look) { look.style.color = {1, 1, 0}; })},
        {"outline recoloured", changed([](Look& look) { look.style.outlineColor = {0, 1, 0}; })},
        {"faded", changed([](Look& look) { look.opacity = 0.5f; })},
        {"moved", changed([](Look& look) { look.transform = glm::translate(Mat4(1), {7, 3, 0}); })},
        {"grown", changed([](Look& look) { look.transform = glm::scale(Mat4(1), Vec3(1.5f)); })},
        {"clipped", changed([](Look& look) { look.clip = {{0, 0}, {200, 90}}; })},
    };
    for (const auto& [name, look] : cases) {
        TextLayout kept;
        for (int frame = 0; frame < 5; ++frame) {
            runtime->Simulate(FrameTime);
            // Two pictures of the default look give the layout something to keep, and three of the
            // changed one let it come to rest. The last is compared with a new layout, so anything
            // kept wrongly shows.
            const Bitmap picture = show(kept, frame < 2 ? Look{} : look);
            if (frame < 4) continue;
            TextLayout fresh;
            EXPECT_EQ(picture.pixels, show(fresh, look).pixels) << name;
        }
    }
}

TEST_F(Text, AtRestItStillBringsTheLettersThatWerePutOff) {
    TextLayout kept;
    // Passed as the start of the picture, a moment this long ago leaves no time for making
    // letters. Text and place stay the same, so a layout that just repeated its first picture
    // would lack two letters for good.
    const auto spent = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    // Each picture of these makes one new letter.
    for (int frame = 0; frame < 4; ++frame) {
        runtime->Simulate(FrameTime);
        kept.Draw(Renderer::Get().Begin({0, 0, 0}, spent), "Hop", {}, {{20, 20}, {180, 180}}, 1);
    }
    const Bitmap picture = Renderer::Get().Capture();
    EXPECT_EQ(picture.pixels, Show("Hop", {}).pixels);
}

TEST_F(Text, APictureOutOfTimeForLettersPutsOffTheRestAndLaterOnesBringThemAll) {
    GlyphCache glyphs(512);
    const auto spent = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    // How many of its letters each picture of the text has.
    const auto lettersShown = [&](std::u32string_view text) {
        std::vector<long> shown;
        do {
            glyphs.BeginPicture(spent);
            // Counts the letters that can be drawn now. The limit of 20 ends the loop should some
            // letter never come.
            shown.push_back(std::ranges::count_if(
                text, [&](char32_t letter) { return !glyphs.IsPutOff(glyphs.Get(letter, 30, 0, 0)); }));
        } while (glyphs.IsMissingLetters() && shown.size() < 20);
        return shown;
    };
    // One new letter a picture, and the letters made so far.
    EXPECT_THAT(lettersShown(U"Hop"), ElementsAre(1, 2, 3));
    // But after a few pictures without all, the next has them all.
    EXPECT_THAT(lettersShown(U"abcdefghijkl"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 12));
}

TEST_F(Text, FullGlyphPagesAreThrownAwayAndTextComesBackTheSame) {
    TextLayout drawnOnce;
    drawnOnce.Draw(Renderer::Get().Begin({0, 0, 0}), "Hop", {}, {{20, 20}, {180, 180}}, 1);
    const std::weak_ptr<Texture> firstPage = Renderer::Batches().front().texture;
    const Bitmap first = Show("Hop", {});
    std::vector<std::weak_ptr<Texture>> pages;
    // These 70 sizes of a large W, kept from shrinking, need more pages than are held at once.
    for (int size = 400; size > 330; --size) {
        Paint("W", {.size = static_cast<float>(size), .shrinkToFit = false});
        ASSERT_EQ(Renderer::Batches().size(), 1);
        const auto& page = Renderer::Batches().front().texture;
        // Notes a page when it differs from the last one. The pointers are weak, so that the test
        // itself keeps no page alive.
        if (pages.empty() || pages.back().lock() != page) pages.push_back(page);
    }
    EXPECT_EQ(Show("Hop", {}).pixels, first.pixels);
    EXPECT_GT(pages.size(), 5);
    EXPECT_LE(std::ranges::count(pages, false, &std::weak_ptr<Texture>::expired), 4);
    EXPECT_TRUE(firstPage.expired()) << "A text that is drawn no more holds on to no page that was thrown away";
}

} // namespace
} // namespace Engine
