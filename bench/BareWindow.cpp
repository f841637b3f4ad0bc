// The yardstick of MatchBench: a program that only opens a window and draws once.

#include "Measure.h"

#include <SDL.h>

#include <cstdio>

int main()
{
    // Needs no display. Hints count only if they are set before the video system starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    bool drawn = false;
    const double milliseconds = Milliseconds([&] {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 750, 1334, 0), -1, 0);
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderClear(renderer);
        SDL_RenderFillRect(renderer, &corner);
        SDL_RenderPresent(renderer);
        // Reading a pixel back makes the driver finish the drawing within the timed part. It also
        // fails if an earlier step gave no renderer, which turns into exit code 1.
        drawn = SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) == 0;
    });
    // MatchBench parses this line and looks up both keys.
    std::printf(R"({"milliseconds": %f, "megabytes": %f})", milliseconds, ResidentMegabytes());
    return drawn ? 0 : 1;
}
