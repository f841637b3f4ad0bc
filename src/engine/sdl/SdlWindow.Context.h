/*
 * Owns SDL's video, the window and the renderer. Their order matters: members are destroyed in
 * reverse, so the renderer goes first and video last.
 */
#pragma once

#include "engine/sdl/SdlHandle.h"
#include "engine/sdl/SdlWindow.h"

namespace Engine
{

struct SdlWindow::Context
{
    /// Keeps SDL's video running.
    struct Video
    {
        explicit Video(bool headless);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    explicit Context(const Options& options);

    Video video;
    SdlHandle<SDL_Window> window;
    SdlHandle<SDL_Renderer> renderer;
};

} // namespace Engine
