#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Platform/Bitmap.h"
#include "Engine/Platform/Input.h"

#include <memory>
#include <optional>
#include <span>
#include <variant>

namespace Engine {

/// A corner of a triangle, as the display takes it: both of its places count from the upper-left corner.
struct Vertex {
    /// In pixels.
    Vec2 position;
    Pixel color;
    /// In fractions of the texture.
    Vec2 source;
};

/// Pixels in the display's own memory. It must not outlive its display.
class DisplayTexture {
public:
    virtual ~DisplayTexture() = default;

    virtual void Write(IVec2 corner, const Bitmap& bitmap) = 0;
};

struct FocusEvent {
    bool hasFocus;
};

/// The window was closed, or the process was asked to end.
struct QuitEvent {};

using DisplayEvent = std::variant<PointerEvent, FocusEvent, QuitEvent>;

/// What shows the picture and takes the player's input.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels. It never changes.
    virtual IVec2 Size() const = 0;
    /// How many times a second it shows a picture, to the nearest whole number, or 0 when that is not known.
    virtual int RefreshRate() const = 0;

    /// Whether creating a texture of this size would now hold the caller only briefly. Where it would not, the display
    /// gets ready for it on another thread, for one texture at a time, and what no texture takes soon is let go.
    virtual bool IsReadyToCreate(IVec2 /*size*/) { return true; }
    /// Its pixels are undefined until they are written.
    virtual std::unique_ptr<DisplayTexture> CreateTexture(IVec2 size) = 0;

    virtual void Clear(Color color) = 0;
    /// Blends triangles, of three indices each, over the picture. Without a texture they are plain.
    virtual void Draw(const DisplayTexture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    /// What has been drawn and not yet presented.
    virtual Bitmap ReadPixels() = 0;
    /// It may wait for the next refresh.
    virtual void Present() = 0;
    /// Whether a picture that was presented is still being drawn. Until it is done, changing a texture that it uses
    /// would wait for it.
    virtual bool IsBusy() { return false; }

    virtual std::optional<DisplayEvent> NextEvent() = 0;
};

} // namespace Engine
