/*
 * Passes SDL's events on to the engine's Input and Runtime. PumpEvents first switches SDL's text
 * input to what Input wants, then empties the queue through Handle, which sorts events by type,
 * and last gives the runtime the current size. Pointer positions go through ToScreen on the way.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Runtime.h"
#include "engine/sdl/SdlWindow.Context.h"
#include "engine/ui/Input.h"

namespace Engine
{
namespace
{

/// What one notch of a mouse wheel scrolls, in design pixels.
constexpr float WheelNotch = 48;

void PostKey(const SDL_Keysym& key)
{
    Input& input = Use<Input>();
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL))
    {
        // SDL allocates the clipboard text, so it must go back through SDL_free. The paste is
        // posted as if typed, and the switch below then finds no case for V.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        input.PostText(pasted ? pasted.get() : "");
    }
    switch (key.sym)
    {
    case SDLK_BACKSPACE: return input.PostKey(Key::Backspace);
    case SDLK_DELETE: return input.PostKey(Key::Delete);
    case SDLK_LEFT: return input.PostKey(Key::Left);
    case SDLK_RIGHT: return input.PostKey(Key::Right);
    case SDLK_HOME: return input.PostKey(Key::Home);
    case SDLK_END: return input.PostKey(Key::End);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return input.PostKey(Key::Enter);
    default: return;
    }
}

void FollowWindow(const SDL_WindowEvent& event, Runtime& runtime)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_MINIMIZED: return runtime.SetPaused(true);
    // A minimised window can come back maximised as well as restored, so both end the pause.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return runtime.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.SetFocused(false);
    default: return;
    }
}

} // namespace

bool SdlWindow::PumpEvents(Runtime& runtime)
{
    if (const bool wanted = Use<Input>().WantsText(); wanted != static_cast<bool>(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();

    bool isOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        // Once false it stays false, but the events queued behind the quit are still handled.
        isOpen = isOpen && event.type != SDL_QUIT;
        Handle(event, runtime);
    }
    // Read afresh on each pump, which is why FollowWindow has no case for a change of size.
    runtime.Resize(Size());
    return isOpen;
}

void SdlWindow::Handle(const SDL_Event& event, Runtime& runtime) const
{
    Input& input = Use<Input>();
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PostPointer(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                              ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION: return input.PostPointer(PointerPhase::Move, ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return input.PostScroll(Vec2(-event.wheel.preciseX, event.wheel.preciseY) * WheelNotch);
    case SDL_TEXTINPUT: return input.PostText(event.text.text);
    case SDL_KEYDOWN: return PostKey(event.key.keysym);
    case SDL_WINDOWEVENT: return FollowWindow(event.window, runtime);
    case SDL_APP_LOWMEMORY: return runtime.ReportLowMemory();
    // A reset device has lost its textures, so they have to be created again.
    case SDL_RENDER_DEVICE_RESET: return Use<Atlas>().DropTextures();
    default: return;
    }
}

Vec2 SdlWindow::ToScreen(int x, int y) const
{
    // Starting at 1 keeps the division below from dividing by zero if SDL writes nothing.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_context->window.get(), &width, &height);
    // With a window of 400x300 points and an output of 800x600 pixels, the point (100, 50) becomes
    // (100, 250), then (200, 500).
    return Vec2(x, height - y) / Vec2(width, height) * Size();
}

} // namespace Engine
