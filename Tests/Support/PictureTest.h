#pragma once

#include "Engine/Platform/Display.h"
#include "Tests/Support/RuntimeTest.h"

namespace Testing {

constexpr Engine::Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};
constexpr Engine::Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

/// A test with a display that nobody sees, and two atlases, "A" and "B". The sprites of each are 20 pixels and one unit
/// wide: `White`, and `Quarters`, which is red and green above and blue and white below, with a border of 10 all round.
class PictureTest : public RuntimeTest {
protected:
    explicit PictureTest(Engine::IVec2 screenSize = {200, 200}) : screenSize(screenSize) {}

    void Configure(Engine::RuntimeOptions& options) override;
    void Prepare() override;

    /// With y counting up, as on the screen.
    static Engine::Pixel PixelAt(const Engine::Bitmap& picture, Engine::IVec2 place);

    Engine::IVec2 screenSize;
    TempFolder art;
    std::unique_ptr<Engine::Display> display;
};

} // namespace Testing
