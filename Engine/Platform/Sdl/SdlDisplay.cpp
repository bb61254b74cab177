#include "Engine/Platform/Sdl/SdlDisplay.h"

#include "Engine/Platform/Sdl/Handle.h"
#include "Engine/Platform/Sdl/WarmMemory.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <vector>

#ifdef BORVANE_SANITIZE
#include <sanitizer/lsan_interface.h>

// A graphics driver keeps memory in its globals, which looks leaked once it is unloaded. So it stays loaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace Engine {
namespace {

enum class Mode { Window, Offscreen };

template <class T>
T* Checked(T* made, std::string_view what) {
    if (!made) throw std::runtime_error(fmt::format("Cannot create {}: {}", what, SDL_GetError()));
    return made;
}

class Video {
public:
    explicit Video(Mode mode) {
        if (mode == Mode::Offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Each press is to arrive once, as what it is.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

#ifdef __LINUX__
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
#endif
#ifdef BORVANE_SANITIZE
        // SDL never frees all that it takes to reach the desktop's message bus.
        const __lsan::ScopedDisabler ignoreLeaks;
#endif
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on: " + reason);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

IVec2 FitToDesktop(IVec2 size) {
    constexpr int TitleBar = 48;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h - TitleBar) / Vec2(size);
    return glm::max(glm::round(Vec2(size) * std::min({room.x, room.y, 1.f})), 1.f);
}

/// Tells when the drawing that has been handed to the graphics driver is done, where the driver can say so.
class DrawingFence {
public:
    DrawingFence() {
        if (!SDL_GL_GetCurrentContext() || SDL_GL_ExtensionSupported("GL_ARB_sync") == SDL_FALSE) return;
        create = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
        poll = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
        remove = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
        flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
        if (!create || !poll || !remove || !flush) create = nullptr;
    }
    DrawingFence(const DrawingFence&) = delete;
    DrawingFence& operator=(const DrawingFence&) = delete;
    ~DrawingFence() { Clear(); }

    /// After the last drawing command.
    void Set() {
        if (!create) return;
        Clear();
        fence = create(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        flush();
    }

    bool IsPassed() {
        if (fence && poll(fence, 0, 0) != GL_TIMEOUT_EXPIRED) Clear();
        return !fence;
    }

private:
    using Flush = void(APIENTRY*)();

    void Clear() {
        if (fence) remove(fence);
        fence = nullptr;
    }

    PFNGLFENCESYNCPROC create = nullptr;
    PFNGLCLIENTWAITSYNCPROC poll = nullptr;
    PFNGLDELETESYNCPROC remove = nullptr;
    Flush flush = nullptr;
    GLsync fence = nullptr;
};

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

std::size_t BytesFor(IVec2 size) {
    return static_cast<std::size_t>(size.x) * size.y * sizeof(Pixel);
}

/// Every texture is of one kind: colours with alpha, blended, and smoothly scaled.
TextureHandle MakeTexture(SDL_Renderer* renderer, IVec2 size) {
    TextureHandle texture(Checked(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y), "a texture"));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

/// The driver builds the code for each kind of drawing when it first meets it, which on a software renderer holds
/// that frame for 5 to 15 ms. So each kind is drawn once, off the picture, before the first frame: without a texture,
/// and with one whose sides are each a power of two or not, which the driver samples with code of its own.
void WarmUp(SDL_Renderer* renderer) {
    constexpr SDL_Color White{255, 255, 255, 255};
    const SDL_Vertex offThePicture[] = {
        {{-2, -2}, White, {0, 0}}, {{-3, -2}, White, {1, 0}}, {{-2, -3}, White, {0, 1}}};
    SDL_RenderGeometry(renderer, nullptr, offThePicture, 3, nullptr, 0);
    std::vector<TextureHandle> kinds;
    for (const IVec2 sides : {IVec2(2, 2), IVec2(3, 2), IVec2(2, 3), IVec2(3, 3)}) {
        kinds.push_back(MakeTexture(renderer, sides));
        SDL_RenderGeometry(renderer, kinds.back().get(), offThePicture, 3, nullptr, 0);
    }
    SDL_RenderFlush(renderer);
}

struct SdlTexture final : DisplayTexture {
    SdlTexture(SDL_Renderer* renderer, IVec2 size, std::deque<TextureHandle>& retired)
        : texture(MakeTexture(renderer, size)), retired(retired) {}
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    ~SdlTexture() override { retired.push_back(std::move(texture)); }

    void Write(IVec2 corner, const Bitmap& bitmap) override {
        const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
        SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.size.x * sizeof(Pixel));
    }

    TextureHandle texture;
    std::deque<TextureHandle>& retired;
};

class SdlDisplay final : public Display {
public:
    SdlDisplay(Mode mode, const std::string& title, IVec2 wanted) : video(mode) {
        const bool seen = mode == Mode::Window;
        if (seen) wanted = FitToDesktop(wanted);
        window.reset(Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x,
                                              wanted.y, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI),
                             "the window"));
        renderer.reset(
            Checked(SDL_CreateRenderer(window.get(), -1, seen ? SDL_RENDERER_PRESENTVSYNC : 0), "the renderer"));
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        // Should the desktop resize the window after all, the picture and the pointer are scaled to fit.
        SDL_RenderSetLogicalSize(renderer.get(), size.x, size.y);
        SDL_StopTextInput();
        // Made once the renderer's context is current, and gone before it.
        fence = std::make_unique<DrawingFence>();
        WarmUp(renderer.get());
    }

    IVec2 Size() const override { return size; }

    int RefreshRate() const override {
        SDL_DisplayMode mode;
        return SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 ? mode.refresh_rate : 0;
    }

    bool IsReadyToCreate(IVec2 textureSize) override { return memory.IsReadyFor(BytesFor(textureSize)); }

    std::unique_ptr<DisplayTexture> CreateTexture(IVec2 textureSize) override {
        const WarmMemory::Taking taking = memory.Take(BytesFor(textureSize));
        return std::make_unique<SdlTexture>(renderer.get(), textureSize, retired);
    }

    void Clear(Color color) override {
        const Pixel bytes = color.ToBytes();
        SDL_SetRenderDrawColor(renderer.get(), bytes[0], bytes[1], bytes[2], SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
    }

    void Draw(const DisplayTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override {
        static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
        SDL_RenderGeometry(renderer.get(), texture ? static_cast<const SdlTexture*>(texture)->texture.get() : nullptr,
                           reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }

    Bitmap ReadPixels() override {
        Bitmap bitmap(size);
        const SDL_Rect area{0, 0, size.x, size.y};
        if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                                 size.x * sizeof(Pixel)) != 0)
            throw std::runtime_error(fmt::format("Cannot read the picture: {}", SDL_GetError()));
        return bitmap;
    }

    void Present() override {
        SDL_RenderPresent(renderer.get());
        fence->Set();
        DestroyRetired();
        constexpr std::chrono::milliseconds Unused{500};
        memory.LetGoUnused(Unused);
    }

    bool IsBusy() override { return !fence->IsPassed(); }

    std::optional<DisplayEvent> NextEvent() override {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (auto translated = Translate(event)) return translated;
        return std::nullopt;
    }

private:
    using Kind = PointerEvent::Kind;

    /// Giving a large texture's memory back takes milliseconds, so textures let go together go one a picture. The
    /// driver frees the memory once no drawing uses the texture, which may leave it amid the heap, so for the next few
    /// pictures the heap gives back what it holds free.
    void DestroyRetired() {
        if (trimsDue > 0) {
            --trimsDue;
            WarmMemory::GiveFreedBack();
        }
        if (retired.empty()) return;
        IVec2 size;
        SDL_QueryTexture(retired.front().get(), nullptr, nullptr, &size.x, &size.y);
        retired.pop_front();
        constexpr int PicturesToFree = 3;
        if (BytesFor(size) >= WarmMemory::LargeBlock) trimsDue = PicturesToFree;
    }

    std::optional<DisplayEvent> Translate(const SDL_Event& event) const {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Mouse(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return Mouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return Finger(Kind::Press, event.tfinger);
        case SDL_FINGERMOTION: return Finger(Kind::Move, event.tfinger);
        case SDL_FINGERUP: return Finger(Kind::Release, event.tfinger);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusEvent{true};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusEvent{false};
            return std::nullopt;
        case SDL_QUIT: return QuitEvent{};
        default: return std::nullopt;
        }
    }

    PointerEvent Mouse(Kind kind, int x, int y) const { return {kind, Vec2(x, size.y - y)}; }

    PointerEvent Finger(Kind kind, const SDL_TouchFingerEvent& touch) const {
        return {kind, Vec2(touch.x, 1 - touch.y) * Vec2(size), touch.fingerId};
    }

    /// The last to go: once the driver has freed all that it had, the heap gives that back.
    struct GivingBackAtLast {
        GivingBackAtLast() = default;
        GivingBackAtLast(const GivingBackAtLast&) = delete;
        GivingBackAtLast& operator=(const GivingBackAtLast&) = delete;
        ~GivingBackAtLast() { WarmMemory::GiveFreedBack(); }
    } givingBack;
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    /// Textures that are no longer in use, yet to be destroyed. Gone before the renderer.
    std::deque<TextureHandle> retired;
    int trimsDue = 0;
    std::unique_ptr<DrawingFence> fence;
    WarmMemory memory;
    IVec2 size{0};
};

} // namespace

std::unique_ptr<Display> OpenWindow(const std::string& title, IVec2 size) {
    return std::make_unique<SdlDisplay>(Mode::Window, title, size);
}

std::unique_ptr<Display> OpenOffscreen(IVec2 size) {
    return std::make_unique<SdlDisplay>(Mode::Offscreen, "", size);
}

} // namespace Engine
