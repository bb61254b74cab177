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
    bool IsLoaded() const { return loaded != nullptr; }

    void Write(IVec2 corner, Bitmap bitmap) { unwritten.emplace_back(corner, std::move(bitmap)); }

    /// Brings the display's copy up to date. Null when the file cannot be read, which is logged once.
    const DisplayTexture* Load(Display& display, bool halfSize);
    void Unload() { loaded.reset(); }

private:
    IVec2 size;
    std::filesystem::path fullFile;
    std::filesystem::path halfFile;
    std::vector<std::pair<IVec2, Bitmap>> unwritten;
    std::unique_ptr<DisplayTexture> loaded;
    bool broken = false;
};

} // namespace Engine
