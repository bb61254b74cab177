#include "Engine/Render/Texture.h"

#include "Engine/Core/Future.h"
#include "Engine/Core/Log.h"

#include <utility>

namespace Engine {

Texture::Texture(IVec2 size, std::filesystem::path fullFile, std::filesystem::path halfFile)
    : size(size), fullFile(std::move(fullFile)), halfFile(std::move(halfFile)) {}

void Texture::Request(bool halfSize) {
    if (IsFromFile() && !loaded && !broken && !reading.valid() && unwritten.empty())
        reading = Bitmap::LoadPng(halfSize ? halfFile : fullFile);
}

bool Texture::IsReady(Display& display) {
    if (loaded || broken) return true;
    if (reading.valid()) {
        if (!IsDone(reading)) return false;
        Guarded([&] { Write({0, 0}, reading.get()); });
        broken = unwritten.empty();
        if (broken) return true;
    }
    // A page whose file is yet to be read waits for it.
    if (IsFromFile() && unwritten.empty()) return false;
    return display.IsReadyToCreate(PixelSize());
}

void Texture::Load(Display& display) {
    if (IsUpToDate()) return;
    if (!loaded && !broken) {
        Guarded([&] {
            if (IsFromFile() && unwritten.empty()) Write({0, 0}, reading.get());
            loaded = display.CreateTexture(PixelSize());
        });
        broken = !loaded;
    }
    auto written = std::exchange(unwritten, {});
    for (const auto& [corner, bitmap] : written)
        if (loaded) loaded->Write(corner, bitmap);
    // Giving a page's picture back to the system takes a millisecond or two, which the frame need not wait for. It is
    // moved out of the task, whose own copy lives as long as the future.
    if (IsFromFile() && !written.empty())
        letGo = std::async(std::launch::async,
                           [picture = std::move(written)]() mutable { auto gone = std::move(picture); });
}

void Texture::Unload() {
    reading = {};
    if (IsFromFile()) unwritten.clear();
    loaded.reset();
}

IVec2 Texture::PixelSize() const {
    // A page takes the picture in its file, at full size or half.
    return IsFromFile() ? unwritten.front().second.size : size;
}

} // namespace Engine
