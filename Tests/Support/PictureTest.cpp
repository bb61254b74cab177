/*
 * Opens the offscreen display and writes the art for the tests' atlases: one painted page, saved
 * as both the full and the half picture, which the keys "A" and "B" share.
 */
#include "Tests/Support/PictureTest.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Sdl/SdlDisplay.h"

namespace Testing {

using namespace Engine;

void PictureTest::Configure(RuntimeOptions& options) {
    // Configure runs again at each Relaunch, and the display is kept from the first.
    if (!display) display = OpenOffscreen(screenSize);
    options.display = display.get();
}

void PictureTest::Prepare() {
    Bitmap page({48, 24}, White);
    // Only x below 24 is painted, in quarters that meet at 12. "Quarters" starts at 2 and is 20
    // wide, so it has 10 pixels of each colour either way.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) page.At(x, y) = y < 12 ? (x < 12 ? Red : Green) : (x < 12 ? Blue : White);
    page.SavePng(art / "Page.png");
    page.SavePng(art / "Page.half.png");
    art.Write("Atlas.json", R"({
        "pages": [{"full": "Page.png", "half": "Page.half.png", "size": [48, 24]}],
        "sprites": {
            "Quarters": {"page": 0, "rect": [2, 2, 20, 20], "pivot": 0.5, "border": 10, "pixelsPerUnit": 20},
            "White": {"page": 0, "rect": [26, 2, 20, 20], "pivot": 0.5, "border": 0, "pixelsPerUnit": 20}}})");
    for (const char* key : {"A", "B"})
        Assets::Get().Add({AssetKind::Atlas, key, art.Path(), {"Atlas.json", "Page.png", "Page.half.png"}});
}

Pixel PictureTest::PixelAt(const Bitmap& picture, IVec2 place) {
    // Bitmap rows count from the top: in a picture 200 high, y 0 reads row 199.
    return picture.At(place.x, picture.size.y - 1 - place.y);
}

} // namespace Testing
