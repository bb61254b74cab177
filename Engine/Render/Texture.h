#pragma once

#include "Engine/Platform/Display.h"

namespace Engine {

/// The pixels that sprites are cut from. They reach the display only when they are first drawn.
class Texture {
public:
    /// A page of an atlas, with its copy of half the size.
    Texture(IVec2 size, std::filesystem::path fullFile, std::filesystem::path halfFile);
    /// One that is filled by Write.
    explicit Texture(IVec2 size) : size(size) {}

    /// At full size.
    IVec2 Size() const { return size; }
    bool IsFromFile() const { return !fullFile.empty(); }

    void Write(IVec2 corner, Bitmap bitmap) { unwritten.emplace_back(corner, std::move(bitmap)); }

    /// Starts reading the file in the background, if that is needed.
    void Request(bool halfSize);
    /// Whether Load would hold the thread no longer than it must: the file is read, and the display is ready to make
    /// the texture, which it is asked to get once the file is in, so that the memory for the two is not long held
    /// together.
    bool IsReady(Display& display);
    /// Brings the display's copy up to date, after Request. A file that cannot be read is logged once.
    void Load(Display& display);
    void Unload();

    /// Whether its file's picture is being read, or is held until Load.
    bool HoldsPicture() const { return IsFromFile() && !loaded && !broken && (reading.valid() || !unwritten.empty()); }
    /// Whether Load has nothing left to do.
    bool IsUpToDate() const { return (loaded || broken) && unwritten.empty(); }
    /// Null unless it has been loaded.
    const DisplayTexture* OnDisplay() const { return loaded.get(); }

private:
    /// Once the file is read.
    IVec2 PixelSize() const;

    IVec2 size;
    std::filesystem::path fullFile;
    std::filesystem::path halfFile;
    std::future<Bitmap> reading;
    std::vector<std::pair<IVec2, Bitmap>> unwritten;
    /// The file's picture, once it is on the display.
    std::future<void> letGo;
    std::unique_ptr<DisplayTexture> loaded;
    bool broken = false;
};

} // namespace Engine
