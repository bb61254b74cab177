#include "Engine/Render/Texture.h"

#include "Engine/Core/Log.h"

#include <utility>

namespace Engine {

Texture::Texture(IVec2 size, std::filesystem::path fullFile, std::filesystem::path halfFile)
    : size(size), fullFile(std::move(fullFile)), halfFile(std::move(halfFile)) {}

void Texture::Request(bool halfSize) {
    if (IsFromFile() && !loaded && !broken && !reading.valid())
        reading = Bitmap::LoadPng(halfSize ? halfFile : fullFile);
}

bool Texture::IsRead() const {
    return !reading.valid() || reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::Load(Display& display) {
    if (!loaded && !broken) {
        Guarded([&] {
            if (IsFromFile()) Write({0, 0}, reading.get());
            loaded = display.CreateTexture(IsFromFile() ? unwritten.front().second.size : size);
        });
        broken = !loaded;
    }
    for (const auto& [corner, bitmap] : std::exchange(unwritten, {}))
        if (loaded) loaded->Write(corner, bitmap);
}

void Texture::Unload() {
    reading = {};
    loaded.reset();
}

} // namespace Engine
