#include "Engine/Render/Renderer.h"

#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/WorldLabel.h"
#include "Engine/Scene/World.h"

#include <limits>
#include <set>

namespace Engine {
namespace {

using Steady = std::chrono::steady_clock;

/// What a frame may spend on new letters and on new textures, and how far into the frame each may begin, so that with
/// the rest of its drawing the frame ends within a device's frame time. A large texture takes 2 to 4 ms to make, and
/// the driver's drawing of the first picture that shows it as long again.
constexpr std::chrono::milliseconds TimeForLetters{4}, LettersBy{8}, TimeForTextures{4}, TexturesBy{7};

bool IsSmall(IVec2 screenSize) {
    constexpr Vec2 ArtScreen{1080, 1920};
    const Vec2 scale = Vec2(screenSize) / ArtScreen;
    return std::min(scale.x, scale.y) <= 0.6f;
}

} // namespace

Renderer::Renderer(Display* display)
    : display(display), halfSize(IsSmall(Screen::Size())), glyphs(halfSize ? 1024 : 2048) {}

Renderer::~Renderer() {
    for (const auto& [texture, time] : lastDrawn) texture->Unload();
}

Painter& Renderer::Begin(Color backgroundColor, std::optional<Steady::time_point> newFrameBegan) {
    background = backgroundColor;
    frameBegan = newFrameBegan;
    painter.Begin(Screen::Size());
    glyphs.BeginPicture(frameBegan ? std::min(Steady::now() + TimeForLetters, *frameBegan + LettersBy)
                                   : Steady::time_point::max());
    return painter;
}

void Renderer::Present() {
    if (!display) return;
    // A large page's picture takes 16 MiB from its reading until its texture is made, so only a few are read at once.
    constexpr int MostPicturesHeld = 2;
    RequestTextures(MostPicturesHeld);
    // Nothing here waits: what is not ready is loaded by a later frame, and a frame loads no more once its time for
    // it is spent. One too far along loads nothing, unless a few pictures in a row have waited so.
    constexpr int MostPicturesLate = 4;
    auto deadline = Steady::now() + TimeForTextures;
    if (frameBegan && picturesLate < MostPicturesLate) deadline = std::min(deadline, *frameBegan + TexturesBy);
    bool isWhole = true, isLate = false;
    for (const Batch& batch : painter.Batches()) {
        if (!batch.texture || batch.texture->IsUpToDate()) continue;
        Texture& texture = *batch.texture;
        // A change to a texture that the last picture uses would wait until that picture is drawn. One that is not yet
        // on the display can be made at once.
        const bool mustWait = texture.OnDisplay() && display->IsBusy();
        if (mustWait || !texture.IsReady(*display)) {
            isWhole = false;
        } else if (Steady::now() > deadline) {
            isWhole = false;
            isLate = true;
        } else {
            texture.Load(*display);
        }
    }
    picturesLate = isLate ? picturesLate + 1 : 0;
    if (!isWhole || glyphs.IsMissingLetters()) return;
    Submit();
    display->Present();
}

Bitmap Renderer::Capture() {
    if (!display) throw std::logic_error("There is no display to take the picture from");
    // The picture waits for all of them.
    RequestTextures(std::numeric_limits<std::ptrdiff_t>::max());
    Submit();
    return display->ReadPixels();
}

void Renderer::RequestTextures(std::ptrdiff_t mostHeld) {
    std::set<const Texture*> holding;
    for (const Batch& batch : painter.Batches())
        if (batch.texture && batch.texture->HoldsPicture()) holding.insert(batch.texture.get());
    auto held = std::ssize(holding);
    const double now = Time::Now(TimeBase::Real);
    for (const Batch& batch : painter.Batches()) {
        if (!batch.texture) continue;
        Texture& texture = *batch.texture;
        if (held < mostHeld && !texture.HoldsPicture()) {
            texture.Request(halfSize);
            held += texture.HoldsPicture();
        }
        if (const auto known = std::ranges::find(lastDrawn, batch.texture, &decltype(lastDrawn)::value_type::first);
            known != lastDrawn.end())
            known->second = now;
        else
            lastDrawn.emplace_back(batch.texture, now);
    }
    UnloadUnused(now);
}

void Renderer::Submit() {
    // All are loaded before any is drawn, since a change to a texture waits for the drawing that uses it.
    for (const Batch& batch : painter.Batches())
        if (batch.texture) batch.texture->Load(*display);

    display->Clear(background);
    for (const Batch& batch : painter.Batches()) {
        const DisplayTexture* texture = batch.texture ? batch.texture->OnDisplay() : nullptr;
        if (texture || !batch.texture) display->Draw(texture, batch.vertices, batch.indices);
    }
}

void Renderer::UnloadUnused(double now) {
    constexpr double KeepSeconds = 10;
    std::erase_if(lastDrawn, [now](const auto& entry) {
        const auto& [texture, time] = entry;
        const bool isStale = texture->IsFromFile() && now - time > KeepSeconds;
        if (isStale) texture->Unload();
        return isStale || texture.use_count() == 1;
    });
}

void RegisterRenderComponents() {
    World::Register<Camera, MeshFilter, MeshRenderer, ParticleSystem, SortingGroup, SpriteRenderer, WorldLabel>();
}

} // namespace Engine
