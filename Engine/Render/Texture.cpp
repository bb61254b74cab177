#include "Engine/Render/Texture.h"

#include "Engine/Core/Log.h"

#include <utility>

namespace Engine {

Texture::Texture(IVec2 size, std::filesystem::path fullFile, std::filesystem::path halfFile)
    : size(size), fullFile(std::move(fullFile)), halfFile(std::move(halfFile)) {}

const DisplayTexture* Texture::Load(Display& display, bool halfSize) {
    if (!loaded && !broken) {
        Guarded([&] {
            if (IsFromFile()) Write({0, 0}, Bitmap::LoadPng(halfSize ? halfFile : fullFile));
            loaded = display.CreateTexture(IsFromFile() ? unwritten.front().second.size : size);
        });
        broken = !loaded;
    }
    if (broken) return nullptr;

    for (const auto& [corner, bitmap] : std::exchange(unwritten, {})) loaded->Write(corner, bitmap);
    return loaded.get();
}

} // namespace Engine
