/*
 * Empties SDL's queue and turns its events into pointer, keyboard, pause and quit calls. Each
 * event goes to PointerTimes first, even during a pause, because the time of a pointer event may
 * come from the one before it. Window events are handled ahead of the pause check, so regaining
 * focus lets the rest of the same batch through.
 */
#include "app/event_pump.h"

#include <SDL.h>

#include "engine/input/pointer.h"
#include "engine/render/graphics.h"

using namespace engine;

namespace app {
namespace {

/// From the window's points, counted from the top, to logical pixels, counted from the bottom.
Vec2 ToScreen(const Window& window, int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(window.Native(), &size.x, &size.y);
    // One factor serves both axes, so the picture isn't stretched and the logical height follows
    // the window's shape. The lower limit of 1 prevents a division by zero.
    return Vec2(x, size.y - y) * (Screen::WIDTH / static_cast<float>(std::max(size.x, 1)));
}

void HandleWindowEvent(Application& application, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: application.SetPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: application.SetPaused(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
            if (application.IsPaused()) Guarded(Graphics::Redraw);
            break;
        default: break;
    }
}

/// SDL reports the first finger on a touch screen as the left mouse button.
void HandleButton(const Window& window, const SDL_MouseButtonEvent& event, double seconds) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = ToScreen(window, event.x, event.y);
    if (event.state == SDL_PRESSED) {
        Pointer::Press(position, seconds);
    } else {
        Pointer::Release(position, seconds);
    }
}

void HandleKeyUp(SDL_Keycode key) {
    // SDL's codes for the letters are their lower-case ASCII values, which makes the cast valid;
    // other keys are ignored.
    if (key >= SDLK_a && key <= SDLK_z) Keyboard::Release(static_cast<char>(key));
}

}  // namespace

void PumpEvents(Application& application, const Window& window, PointerTimes& times) {
    const Clock& clock = *application.Options().clock;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Read anew for each event, so that handling a long queue doesn't make the later times
        // stale.
        const double pumped = clock.Real();
        times.Note(event, pumped);
        if (event.type == SDL_QUIT) application.RequestQuit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(application, event.window);
        // During a pause pointer and key events are taken off the queue and dropped, not kept for
        // later.
        if (application.IsPaused()) continue;
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
            HandleButton(window, event.button, times.TimeOf(pumped));
        if (event.type == SDL_MOUSEMOTION)
            Pointer::Move(ToScreen(window, event.motion.x, event.motion.y), times.TimeOf(pumped));
        if (event.type == SDL_KEYUP) HandleKeyUp(event.key.keysym.sym);
    }
}

}  // namespace app
