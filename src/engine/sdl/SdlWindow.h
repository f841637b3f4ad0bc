#pragma once

#include "engine/render/GraphicsDevice.h"

#include <string>

union SDL_Event;

namespace Engine
{

class Runtime;

/// Somewhere to draw: OpenGL ES 2 where there is one, else SDL's software renderer.
class SdlWindow final : public GraphicsDevice
{
public:
    struct Options
    {
        /// Pixels. Zero gives 750x1334, or as much of that as fits the desktop.
        Vec2 size{0};
        /// Draws into memory, and needs no display.
        bool headless = false;
        /// The host's window, to draw into instead of opening one.
        void* nativeWindow = nullptr;
        std::string title = "QZ Games";
    };

    /// Throws when there is no way to draw.
    explicit SdlWindow(const Options& options);

    /// Pixels.
    Vec2 Size() const;

    /// Passes the window's input, size, focus and minimising on. False once the user has closed it.
    bool PumpEvents(Runtime& runtime);
    /// Draws the running scene and shows it.
    void Show();
    /// Draws the running scene and reads it back.
    Bitmap Capture();
    /// Waits until the device has finished everything submitted so far.
    void Finish();

    std::unique_ptr<Texture> CreateTexture(int width, int height) override;
    void Clear(Pixel color) override;
    void Draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) override;

private:
    struct Context;
    class OwnTexture;

    void DrawScene();
    void Handle(const SDL_Event& event, Runtime& runtime) const;
    void FollowWishes();
    /// From the window's points, y down, to pixels, y up.
    Vec2 ToScreen(int x, int y) const;

    /// Shared with the textures, which may be freed later.
    std::shared_ptr<Context> _context;
    int _verticalSync = -1;
};

/// The running scene as it looks now, drawn without a display. The first call of a run sets up what that takes.
Bitmap CaptureHeadless();

} // namespace Engine
