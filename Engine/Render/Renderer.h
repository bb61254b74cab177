#pragma once

#include "Engine/Core/Current.h"
#include "Engine/Render/GlyphCache.h"
#include "Engine/Render/Painter.h"

#include <chrono>
#include <optional>

namespace Engine {

/// Owns the picture that is being made, and hands it to the display with the textures that it needs.
class Renderer : public Current<Renderer> {
public:
    /// Without a display, pictures can be made and looked into, but not shown.
    explicit Renderer(Display* display);
    ~Renderer();

    /// Starts a new picture. A frame's picture, which says when its frame began, makes only as many new letters and
    /// textures as the frame has time for; until it has them all, the last picture stays up.
    Painter& Begin(Color backgroundColor,
                   std::optional<std::chrono::steady_clock::time_point> frameBegan = std::nullopt);
    /// While a texture is being read, or the display gets ready to make it, the last picture stays up, so that the
    /// game goes on and nothing pops in. It waits for neither.
    void Present();
    /// Gives the picture's pixels instead of showing them. Throws without a display.
    Bitmap Capture();

    /// The draw calls of the last picture.
    static std::span<const Batch> Batches() { return Get().painter.Batches(); }
    GlyphCache& Glyphs() { return glyphs; }

private:
    /// Starts reading the files of what the picture draws, with at most `mostHeld` of their pictures held at once.
    void RequestTextures(std::ptrdiff_t mostHeld);
    void Submit();
    void UnloadUnused(double now);

    Display* display;
    /// A small screen gets the atlases' half-size pages.
    bool halfSize;
    Painter painter;
    GlyphCache glyphs;
    Color background;
    std::optional<std::chrono::steady_clock::time_point> frameBegan;
    /// The pictures in a row that were too late in their frames to make a texture that they needed.
    int picturesLate = 0;
    /// The textures on the display, and when each was last drawn. They are few.
    std::vector<std::pair<std::shared_ptr<Texture>, double>> lastDrawn;
};

/// Lets scenes and templates name the components that draw the world.
void RegisterRenderComponents();

} // namespace Engine
