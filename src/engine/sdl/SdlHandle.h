/*
 * Gives each of four SDL types a unique_ptr that frees its object with the matching SDL call,
 * chosen by overload in one deleter.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace Engine
{

struct SdlDeleter
{
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

} // namespace Engine
