/*
 * Draws small pictures on an offscreen display and checks them by single pixels and by the number
 * of batches they took. A test begins a picture, draws through the painter, and then either
 * captures it or presents it. Capturing gives the finished picture at once, while presenting may
 * put it off until its textures are in. The later tests use this difference, with a display that
 * can pretend to be busy or not ready. Coordinates run upwards, so a larger y lies higher in the
 * picture.
 */
#include "Engine/Platform/Sdl/SdlDisplay.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "Tests/Support/PictureTest.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Painting : PictureTest {
    static Painter& Begin() { return Renderer::Get().Begin({0, 0, 0}); }

    static std::vector<Pixel> PixelsAt(const std::vector<IVec2>& places) {
        // One capture serves all the places, so the pixels come from the same picture.
        const Bitmap picture = Renderer::Get().Capture();
        std::vector<Pixel> pixels;
        for (const IVec2 place : places) pixels.push_back(PixelAt(picture, place));
        return pixels;
    }
};

TEST_F(Painting, SpritesStandUprightWhetherStretchedSlicedOrTiled) {
    const auto quarters = Sprite::Load("A/Quarters");
    Begin().Draw(*quarters, {{0, 0}, {100, 100}}, {});
    EXPECT_THAT(PixelsAt({{20, 80}, {80, 80}, {20, 20}, {80, 20}, {120, 120}}),
                ElementsAre(Red, Green, Blue, White, Black));

    // The corners keep their 20 units; stretched, red would reach to 100.
    Begin().DrawSliced(*quarters, {{0, 0}, {200, 200}}, {}, 2);
    const auto sliced = PixelsAt({{15, 185}, {185, 185}, {15, 15}, {40, 185}});
    EXPECT_THAT(sliced, ElementsAre(Red, Green, Blue, testing::Ne(Red)));

    // Two tiles cover 200 units, starting half a tile in. At x = 25 the position is -1000.25,
    // which lies 0.75 into its tile and shows the right half; at x = 75 it is -999.75, or 0.25,
    // and shows the left. The large negative start shows that the wrapping holds far from zero.
    Begin().DrawTiled(*quarters, {{0, 0}, {200, 100}}, {}, {{-1000.5f, 0}, {-998.5f, 1}});
    EXPECT_THAT(PixelsAt({{25, 75}, {75, 75}, {125, 75}, {175, 25}}), ElementsAre(Green, Red, Green, Blue));
    // Half a tile in on both axes.
    Begin().DrawTiled(*quarters, {{0, 0}, {200, 200}}, {}, {{-1000.5f, 0.5f}, {-998.5f, 2.5f}});
    // The height now wraps as well: y = 25 is 0.75 up its tile and shows the top, y = 75 is 1.25
    // and shows the bottom of the next.
    EXPECT_THAT(PixelsAt({{25, 25}, {25, 75}, {75, 125}, {75, 175}, {175, 195}}),
                ElementsAre(Green, White, Red, Blue, Blue));
    // Reaching past the screen, the tiles are cut at its edge.
    Begin().DrawTiled(*quarters, {{-100, 0}, {100, 100}}, {}, {{-1000.5f, 0}, {-998.5f, 1}});
    // The cut has to move the tile position along with the edge. At x = 5, which is 105 units into
    // the rectangle, the position is -999.45, just in the right half, hence green.
    EXPECT_THAT(PixelsAt({{5, 75}, {75, 75}, {75, 25}}), ElementsAre(Green, Red, Blue));
}

TEST_F(Painting, ClipCutsATurnedSpriteWithoutMovingItsPictureOrBreakingTheBatch) {
    const auto quarters = Sprite::Load("A/Quarters");
    Painter& painter = Begin();
    painter.Draw(*quarters, {{0, 0}, {10, 10}}, {});
    painter.SetClip({{70, 70}, {130, 200}});
    // Turned by 45 degrees about (100, 100), the quarters point left, up, down and right: red,
    // green, blue and white. The corners reach about 71 units from the centre, so the clip cuts
    // three of them off.
    painter.SetTransform(glm::rotate(glm::translate(Mat4(1), {100, 100, 0}), glm::radians(45.f), {0, 0, 1}));
    painter.Draw(*quarters, {{-50, -50}, {50, 50}}, {});

    // The pairs lie two units to either side of a clip edge, as 72 and 68 do around 70. The colour
    // just inside shows that the picture was cut and not squeezed.
    EXPECT_THAT(PixelsAt({{72, 100}, {68, 100}, {100, 72}, {100, 68}, {100, 160}, {128, 100}, {132, 100}}),
                ElementsAre(Red, Black, Blue, Black, Green, White, Black));
    // The first sprite was drawn without clip or rotation, so neither may force a new batch.
    EXPECT_EQ(Renderer::Batches().size(), 1);
}

TEST_F(Painting, BatchesMergeOnlyPastWhatTheyDoNotOverlap) {
    const auto panel = Sprite::Load("A/White"), icon = Sprite::Load("B/White");
    Painter& painter = Begin();
    // Panels and icons alternate, but the rows are 40 apart and 30 high and do not touch. A later
    // panel can therefore join the first batch, and ten draws end up in two.
    for (int row = 0; row < 5; ++row) {
        painter.Draw(*panel, Rect::FromSize({0, row * 40}, {200, 30}), {1, 0, 0});
        painter.Draw(*icon, Rect::FromSize({10, row * 40 + 5}, {40, 20}), {0, 1, 0});
    }
    EXPECT_EQ(Renderer::Batches().size(), 2);

    // This panel covers part of the icons, which reach from 10 to 50. Joining the other panels
    // would put it beneath them, so it needs a third batch.
    painter.Draw(*panel, {{30, 0}, {60, 200}}, {0, 0, 1});
    EXPECT_EQ(Renderer::Batches().size(), 3);
    // All three lie in the top row: bare panel at x = 100, icon at 20, and at 40 the blue panel
    // over the icon.
    EXPECT_THAT(PixelsAt({{100, 175}, {20, 175}, {40, 175}}), ElementsAre(Red, Green, Blue));
}

TEST_F(Painting, CardsOfAGridShareTheirBatchesThoughEachHasABadgeOverItsIcon) {
    const auto panel = Sprite::Load("A/White"), icon = Sprite::Load("B/White");
    Painter& painter = Begin();
    for (int column = 0; column < 4; ++column) {
        const float left = static_cast<float>(column) * 50;
        painter.Draw(*panel, Rect::FromSize({left, 0}, {40, 40}), {1, 0, 0});
        painter.Draw(*icon, Rect::FromSize({left + 5, 5}, {30, 30}), {0, 1, 0});
        // The badge uses the panel's sprite but lies over the icon, so it cannot join the panels.
        // The next card starts 10 units past this one, so its parts can join the batches already
        // there: panels, icons, badges.
        painter.Draw(*panel, Rect::FromSize({left + 20, 20}, {10, 10}), {0, 0, 1});
    }
    EXPECT_EQ(Renderer::Batches().size(), 3);
    EXPECT_THAT(PixelsAt({{152, 38}, {158, 8}, {175, 25}}), ElementsAre(Red, Green, Blue));
}

TEST_F(Painting, ASlicedImageAtRestDrawsWhatAFreshOneWouldAfterAnyChange) {
    const auto quarters = Sprite::Load("A/Quarters");
    // A copy, so that the new border does not change the sprite that other users of the asset see.
    auto bordered = std::make_shared<Sprite>(*Sprite::Load("A/White"));
    bordered->border = Vec4(5);
    struct Look {
        Asset<Sprite> sprite;
        Color color;
        Rect rect{{-60, -40}, {60, 40}};
        float borderScale = 1;
        Mat4 toScreen = glm::translate(Mat4(1), {100, 100, 0});
        Rect clip{{0, 0}, {200, 200}};
    };
    const Look atRest{.sprite = quarters};
    // Gives painter and image the same transform and clip, then captures. Begin starts a new
    // picture, so nothing of an earlier image shows.
    const auto show = [&](Image& image, const Look& look) {
        image.sprite = look.sprite;
        image.color = look.color;
        image.borderScale = look.borderScale;
        Painter& painter = Begin();
        painter.SetTransform(look.toScreen);
        painter.SetClip(look.clip);
        image.Draw(painter, {.toScreen = look.toScreen, .rect = look.rect, .clip = look.clip, .tint = {}});
        return Renderer::Get().Capture();
    };
    // Alters one property of the look at rest, so a failing case names the change that was missed.
    const auto changed = [&](auto change) {
        Look look = atRest;
        change(look);
        return look;
    };
    const std::pair<const char*, Look> cases[] = {
        {"another sprite", changed([&](Look& look) { look.sprite = bordered; })},
        {"recoloured", changed([](Look& look) { look.color = {0, 1, 1}; })},
        {"resized", changed([](Look& look) { look.rect = {{-80, -40}, {60, 50}}; })},
        {"other borders", changed([](Look& look) { look.borderScale = 3; })},
        {"moved", changed([](Look& look) { look.toScreen = glm::translate(Mat4(1), {90, 110, 0}); })},
        {"clipped", changed([](Look& look) { look.clip = {{0, 0}, {200, 90}}; })},
    };
    for (const auto& [name, look] : cases) {
        Image& kept = Spawn("{}").AddComponent<Image>();
        // Two frames at rest give the image something to reuse, and two more show the new look.
        // The comparison waits for the last one, when the changed look may itself be reused.
        for (int frame = 0; frame < 4; ++frame) {
            const Bitmap picture = show(kept, frame < 2 ? atRest : look);
            if (frame < 3) continue;
            Image& fresh = Spawn("{}").AddComponent<Image>();
            EXPECT_EQ(picture.pixels, show(fresh, look).pixels) << name;
        }
    }
}

TEST_F(Painting, WhatCannotBeSeenIsDropped) {
    const auto sprite = Sprite::Load("A/White");
    Painter& painter = Begin();
    // Starts exactly at the screen's right edge and so covers no pixel.
    painter.Draw(*sprite, {{200, 0}, {300, 100}}, {});
    painter.Draw(*sprite, {{0, 0}, {100, 100}}, {1, 1, 1, 0});
    painter.Draw(*sprite, {{0, 0}, {NAN, 100}}, {});
    painter.DrawTiled(*sprite, {{0, 0}, {100, 100}}, {}, {{0, 0}, {NAN, INFINITY}});
    // Turns (100, 100) into (-100, -100) with a w of -1.
    painter.SetTransform(Mat4(-1));
    painter.Draw(*sprite, {{0, 0}, {100, 100}}, {});
    // The count shows that the draws were dropped before batching; black pixels alone would not.
    EXPECT_TRUE(Renderer::Batches().empty());
}

TEST_F(Painting, TexturesAreLoadedWhileInUseAndASmallScreenTakesTheHalfPage) {
    // With the full page gone, the sprite can appear only if the half page is chosen.
    std::filesystem::remove(art / "Page.png");
    const auto sprite = Sprite::Load("A/White");
    const auto isDrawn = [&] {
        Begin().Draw(*sprite, {{0, 0}, {10, 10}}, {});
        return PixelsAt({{5, 5}}).front() == White;
    };
    // Loading the sprite does not load its texture; the first picture that uses it does.
    EXPECT_FALSE(sprite->texture->OnDisplay());
    EXPECT_TRUE(isDrawn());
    runtime->Frame(1);
    EXPECT_TRUE(sprite->texture->OnDisplay());
    // A minute without use lets the texture go, whereas the single second before did not.
    runtime->Frame(60);
    EXPECT_FALSE(sprite->texture->OnDisplay());

    // Showing a picture does not wait for a file, so it may take several.
    for (int frame = 0; frame < 5000 && !sprite->texture->OnDisplay(); ++frame) {
        Begin().Draw(*sprite, {{0, 0}, {10, 10}}, {});
        Renderer::Get().Present();
    }
    EXPECT_TRUE(sprite->texture->OnDisplay());
}

/// The offscreen display, as though it were still drawing the last picture for as long as the test says.
class SlowDisplay final : public Display {
public:
    // Takes over the real display and passes most calls on, so pictures are still drawn. What the
    // tests steer or count is answered here.
    explicit SlowDisplay(std::unique_ptr<Display> inner) : inner(std::move(inner)) {}

    IVec2 Size() const override { return inner->Size(); }
    int RefreshRate() const override { return inner->RefreshRate(); }
    std::unique_ptr<DisplayTexture> CreateTexture(IVec2 size) override { return inner->CreateTexture(size); }
    void Clear(Color color) override { inner->Clear(color); }
    void Draw(const DisplayTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override {
        inner->Draw(texture, vertices, indices);
    }
    Bitmap ReadPixels() override { return inner->ReadPixels(); }
    void Present() override {
        ++presented;
        inner->Present();
    }
    bool IsBusy() override { return busy; }
    // Notes the size even when the answer is no, so a test can tell that a texture has got as far
    // as being created.
    bool IsReadyToCreate(IVec2 size) override {
        asked.push_back(size);
        return ready;
    }
    std::optional<DisplayEvent> NextEvent() override { return inner->NextEvent(); }

    bool busy = false;
    bool ready = true;
    int presented = 0;
    /// The sizes of the textures that it was asked to get ready for.
    std::vector<IVec2> asked;

private:
    std::unique_ptr<Display> inner;
};

struct PaintingOnASlowDisplay : Painting {
    void Configure(RuntimeOptions& options) override {
        // The wrapped display is in place before the base class sets up its options.
        display = std::make_unique<SlowDisplay>(OpenOffscreen(screenSize));
        PictureTest::Configure(options);
    }

    // The cast holds because Configure puts a SlowDisplay there; it would break if a test replaced
    // the display.
    SlowDisplay& Slow() { return static_cast<SlowDisplay&>(*display); }
};

TEST_F(PaintingOnASlowDisplay, TexturesInUseChangeOnlyOnceTheLastPictureIsDrawnWhichStaysUpUntilThen) {
    const auto sprite = Sprite::Load("A/White");
    const auto written = std::make_shared<Texture>(IVec2(8));
    // Shares the texture that the test writes to, as a page of letters would, while the other
    // sprite's texture comes from a file.
    const Sprite letter{.size = {8, 8}, .pixelsPerUnit = 8, .texture = written, .area = {{0, 0}, {8, 8}}};
    const auto present = [&] {
        Painter& painter = Begin();
        painter.Draw(*sprite, {{0, 0}, {10, 10}}, {});
        painter.Draw(letter, {{20, 0}, {30, 10}}, {});
        Renderer::Get().Present();
    };
    // Loading gives way to the next frame while a file is read, or once a few milliseconds have gone.
    const auto presentUntilLoaded = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Stops at the first picture for which both textures are in. The deadline turns a texture
        // that never comes into a failed check and not an endless loop.
        while (!(sprite->texture->IsUpToDate() && written->IsUpToDate()) && std::chrono::steady_clock::now() < deadline)
            present();
    };

    // Textures that no picture has used yet are made while the display is still drawing.
    Slow().busy = true;
    written->Write({0, 0}, Bitmap({8, 8}, White));
    presentUntilLoaded();
    EXPECT_TRUE(sprite->texture->IsUpToDate() && written->IsUpToDate());
    // Pictures that still lacked a texture were held back, so just the complete one went up.
    EXPECT_EQ(Slow().presented, 1);

    // A letter added to a page on the display waits, and the picture with it.
    written->Write({0, 0}, Bitmap({4, 4}, Red));
    present();
    EXPECT_FALSE(written->IsUpToDate());
    // The count stays at 1, so the earlier picture remains on the display.
    EXPECT_EQ(Slow().presented, 1);
    Slow().busy = false;
    presentUntilLoaded();
    EXPECT_TRUE(written->IsUpToDate());
    EXPECT_EQ(Slow().presented, 2);
}

TEST_F(PaintingOnASlowDisplay, APageWaitsUntilTheDisplayIsReadyToMakeItWhichItIsAskedOnceTheFileIsIn) {
    const auto sprite = Sprite::Load("A/White");
    const auto present = [&] {
        Begin().Draw(*sprite, {{0, 0}, {10, 10}}, {});
        Renderer::Get().Present();
    };
    Slow().ready = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Slow().asked.empty() && std::chrono::steady_clock::now() < deadline) present();
    ASSERT_FALSE(Slow().asked.empty());
    // The size that was asked for must be that of the half page, as read from the file.
    const Bitmap file = Bitmap::LoadPng(art / "Page.half.png").get();
    EXPECT_EQ(Slow().asked.front(), file.size);
    // More frames alone do not help: as long as the display says no, neither texture nor picture
    // appears.
    for (int frame = 0; frame < 3; ++frame) present();
    EXPECT_FALSE(sprite->texture->OnDisplay());
    EXPECT_EQ(Slow().presented, 0);

    Slow().ready = true;
    // One picture is enough now, since the file had been read before.
    present();
    EXPECT_TRUE(sprite->texture->OnDisplay());
    EXPECT_EQ(Slow().presented, 1);
}

TEST_F(PaintingOnASlowDisplay, APictureReadsOnlyTwoPagesAtOnceAndShowsOnceAllAreIn) {
    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<Sprite> sprites;
    for (int i = 0; i < 3; ++i) {
        // The same files each time, but separate textures, so each has to be read and held by
        // itself.
        pages.push_back(std::make_shared<Texture>(IVec2(48, 24), art / "Page.png", art / "Page.half.png"));
        sprites.push_back({.size = {8, 8}, .pixelsPerUnit = 8, .texture = pages.back(), .area = {{0, 0}, {8, 8}}});
    }
    const auto present = [&] {
        Painter& painter = Begin();
        for (int i = 0; i < 3; ++i) painter.Draw(sprites[i], {{i * 10.f, 0}, {i * 10.f + 8, 8}}, {});
        Renderer::Get().Present();
    };
    const auto holding = [&] { return std::ranges::count_if(pages, &Texture::HoldsPicture); };

    // The display is asked for a page only once its file is in: by the second time, a page is held, not just read.
    Slow().ready = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Slow().asked.size() < 2 && std::chrono::steady_clock::now() < deadline) present();
    // Two pages are held and wait for the display, so the third, drawn last, has to wait for its
    // turn.
    EXPECT_EQ(holding(), 2);
    EXPECT_FALSE(pages[2]->HoldsPicture());

    Slow().ready = true;
    const auto allIn = [&] { return std::ranges::all_of(pages, &Texture::OnDisplay); };
    while (!allIn() && std::chrono::steady_clock::now() < deadline) {
        present();
        // Also holds for the round in which the last page comes in, so by then at least one of the
        // three has given up its copy.
        EXPECT_LE(holding(), 2);
        // Asked again because the picture just presented may have brought in the last page, and
        // may then have gone up.
        if (!allIn()) EXPECT_EQ(Slow().presented, 0);
    }
    ASSERT_TRUE(allIn());
    // The round that brought in the last page need not have shown the picture, so one more
    // follows.
    present();
    EXPECT_GT(Slow().presented, 0);
}

TEST_F(Painting, AFrameTooFarAlongMakesNoNewTextureUntilAFewInARowHaveWaited) {
    const auto square = [](const std::shared_ptr<Texture>& texture) {
        texture->Write({0, 0}, Bitmap({8, 8}, White));
        return Sprite{.size = {8, 8}, .pixelsPerUnit = 8, .texture = texture, .area = {{0, 0}, {8, 8}}};
    };
    const auto present = [](const Sprite& sprite, std::chrono::steady_clock::time_point frameBegan) {
        Renderer::Get().Begin({0, 0, 0}, frameBegan).Draw(sprite, {{0, 0}, {10, 10}}, {});
        Renderer::Get().Present();
    };

    const auto late = std::make_shared<Texture>(IVec2(8));
    const Sprite lateSquare = square(late);
    int pictures = 0;
    // A frame that began a second ago has no time left for a new texture. Four pictures go
    // without, and the fifth makes it anyway, so a game that is always late still gets its
    // textures. The bound of 10 ends the loop if that never happens.
    for (; !late->IsUpToDate() && pictures < 10; ++pictures)
        present(lateSquare, std::chrono::steady_clock::now() - std::chrono::seconds(1));
    EXPECT_EQ(pictures, 5);

    // A frame that has just begun makes its texture at the first attempt.
    const auto early = std::make_shared<Texture>(IVec2(8));
    present(square(early), std::chrono::steady_clock::now());
    EXPECT_TRUE(early->IsUpToDate());
}

TEST_F(Painting, BadArtIsNamedOnceAndLeftOut) {
    // Asking the atlas for an unknown name gives null, while loading a sprite by such a path
    // throws and names the path.
    EXPECT_EQ(Assets::Load<Atlas>("A")->Find("Nothing"), nullptr);
    for (const char* path : {"A/Nothing", "Nowhere/White", "White"}) EXPECT_THROWS_SAYING(Sprite::Load(path), path);

    art.Write("Page.half.png", "not a picture");
    Begin().Draw(*Sprite::Load("A/White"), {{0, 0}, {10, 10}}, {});
    // The second capture meets the same bad file again, yet the error list below holds a single
    // entry.
    for (int time = 0; time < 2; ++time) EXPECT_THAT(PixelsAt({{5, 5}}), ElementsAre(Black));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Page.half.png")));

    // The sprite refers to page 0 of an empty list, and the message must name both the file and
    // the field.
    art.Write("Atlas.json", R"({"pages": [], "sprites": {"Lost":
        {"page": 0, "rect": [0, 0, 2, 2], "pivot": 0, "border": 0, "pixelsPerUnit": 1}}})");
    EXPECT_THROWS_SAYING(Sprite::Load("B/Lost"), "Atlas.json: sprites.Lost.page");
}

} // namespace
} // namespace Engine
