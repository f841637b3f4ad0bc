/*
 * Opens a window, visible or offscreen, and draws on it through an SDL renderer. The constructor
 * builds the Context in the order video, window, renderer, and throws if one of them fails. Show
 * and Capture both run DrawScene, which passes this object to the Renderer as the device to draw
 * on; Show then presents the frame, while Capture reads it back. Textures share the Context, so it
 * lives until the last of them is gone.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/GraphicsDriver.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlWindow.Context.h"

#include <utility>

namespace Engine
{
namespace
{

constexpr Vec2 DesignSize{750, 1334};

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Vec2 SizeForDesktop()
{
    constexpr float RoomForTitleBar = 0.92f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return DesignSize;
    // The scale is the tighter of the two directions and at most 1, which keeps the proportions. A
    // usable desktop of 1920x1000 gives 2.56 across and 920/1334, about 0.69, down, so the window
    // is about 517x920.
    const Vec2 room = Vec2(desktop.w, desktop.h) * Vec2(1, RoomForTitleBar) / DesignSize;
    return DesignSize * std::min({1.0f, room.x, room.y});
}

SDL_Window* OpenWindow(const SdlWindow::Options& options)
{
    if (options.nativeWindow)
    {
        // Has to be set before the window is wrapped, or SDL will not prepare a foreign window for
        // OpenGL.
        SDL_SetHint(SDL_HINT_VIDEO_FOREIGN_WINDOW_OPENGL, "1");
        return SDL_CreateWindowFrom(options.nativeWindow);
    }
    // Both sides must be at least 1 to count as given. Without a size, a headless window takes the
    // full design size, as it has no desktop to fit.
    const bool isGiven = options.size.x >= 1 && options.size.y >= 1;
    const Vec2 size = isGiven ? options.size : options.headless ? DesignSize : SizeForDesktop();
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.x), static_cast<int>(size.y),
                            SDL_WINDOW_HIDDEN |
                                (options.headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

} // namespace

SdlWindow::Context::Video::Video(bool headless)
{
    // Signals are the host's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority wins even over an SDL_VIDEODRIVER set in the environment. The hint is
    // reset right after the start, so that a later window with a display chooses its driver as
    // usual.
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (headless)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (result != 0)
        Fail("Cannot reach the display");

    // With no display SDL falls back to drawing into memory, which would leave the user waiting for a window.
    if (!headless && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
    {
        // The destructor does not run for an object whose constructor throws, so video is shut
        // down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: there is no display");
    }
}

SdlWindow::Context::Context(const Options& options) : video(options.headless), window(OpenWindow(options))
{
    if (!window)
        Fail("Cannot open a window");
    // SDL reads the driver and batching hints while it creates the renderer, so they must come
    // first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The painter's order needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer)
        Fail("Cannot draw");
    // Creating the renderer is what loads the driver, so there may be nothing to pin before this
    // point.
    KeepGraphicsDriverLoaded();
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        Log::Warning("No OpenGL: drawing will be slow and rough");
    // The window was created hidden, so a failure in the steps above never flashes one up. A
    // headless window stays hidden.
    if (!options.headless)
        SDL_ShowWindow(window.get());
}

class SdlWindow::OwnTexture final : public Texture
{
public:
    OwnTexture(std::shared_ptr<Context> context, SdlHandle<SDL_Texture> handle)
        : _context(std::move(context)), _handle(std::move(handle))
    {
        SDL_SetTextureBlendMode(_handle.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_handle.get(), SDL_ScaleModeLinear);
    }

    void Write(int x, int y, const Bitmap& pixels) override
    {
        const SDL_Rect area{x, y, pixels.Width(), pixels.Height()};
        SDL_UpdateTexture(_handle.get(), &area, pixels.Data(), pixels.Width() * static_cast<int>(sizeof(Pixel)));
    }

    SDL_Texture* Handle() const { return _handle.get(); }

private:
    // Declared before the handle and so released after it: the texture must be destroyed while its
    // renderer still exists.
    std::shared_ptr<Context> _context;
    SdlHandle<SDL_Texture> _handle;
};

SdlWindow::SdlWindow(const Options& options) : _context(std::make_shared<Context>(options)) {}

Vec2 SdlWindow::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_context->renderer.get(), &width, &height);
    return {width, height};
}

void SdlWindow::DrawScene()
{
    // A decoder that was set earlier is kept; this one only fills the gap.
    if (!GetImageDecoder())
        SetImageDecoder(MakeSdlImageDecoder());
    Use<Renderer>().Draw(*this);
}

void SdlWindow::Show()
{
    FollowWishes();
    DrawScene();
    SDL_RenderPresent(_context->renderer.get());
}

void SdlWindow::FollowWishes()
{
    const Platform& platform = Use<Platform>();
    // The exchange stores the new wish and returns the old one, so SDL is called only on a change.
    // The field starts at -1, so a first wish of 0 or 1 is applied too.
    if (std::exchange(_verticalSync, platform.VerticalSync) != platform.VerticalSync)
        SDL_RenderSetVSync(_context->renderer.get(), _verticalSync > 0 ? 1 : 0);
    platform.KeepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Bitmap SdlWindow::Capture()
{
    DrawScene();
    Bitmap pixels(static_cast<int>(Size().x), static_cast<int>(Size().y));
    // Read before any present, because the back buffer's content is undefined after
    // SDL_RenderPresent.
    if (SDL_RenderReadPixels(_context->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.Data(),
                             pixels.Width() * static_cast<int>(sizeof(Pixel))) != 0)
        Fail("Cannot read the frame");
    return pixels;
}

void SdlWindow::Finish()
{
    // SDL has no call for this, but a pixel cannot be read any sooner.
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(_context->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

std::unique_ptr<Texture> SdlWindow::CreateTexture(int width, int height)
{
    SdlHandle<SDL_Texture> handle(
        SDL_CreateTexture(_context->renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (handle)
        return std::make_unique<OwnTexture>(_context, std::move(handle));
    Log::ErrorOnce(std::string("Cannot create a texture: ") + SDL_GetError());
    return nullptr;
}

void SdlWindow::Clear(Pixel color)
{
    SDL_SetRenderDrawColor(_context->renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(_context->renderer.get());
}

void SdlWindow::Draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices)
{
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int Stride = sizeof(Vertex);
    // There must be at least one vertex, since front of an empty span is undefined. Position,
    // color and uv lie interleaved: each pointer starts inside the first vertex and advances by a
    // whole Vertex.
    const Vertex& first = vertices.front();
    if (SDL_RenderGeometryRaw(_context->renderer.get(), static_cast<OwnTexture&>(texture).Handle(), &first.position.x,
                              Stride, reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                              static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                              sizeof(int)) != 0)
        Log::ErrorOnce(std::string("Cannot draw: ") + SDL_GetError());
}

Bitmap CaptureHeadless()
{
    const Vec2 size = Use<Platform>().ScreenSize;
    // The window is kept between calls and built again only when the wanted size differs from its
    // own.
    auto& window = Use<std::unique_ptr<SdlWindow>>();
    if (!window || window->Size() != size)
    {
        // Each texture holds a share of the old Context, so the atlas lets go of its textures
        // before the window is replaced.
        Use<Atlas>().DropTextures();
        window.reset();
        window = std::make_unique<SdlWindow>(SdlWindow::Options{.size = size, .headless = true});
    }
    return window->Capture();
}

} // namespace Engine
