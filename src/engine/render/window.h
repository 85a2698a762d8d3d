#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/picture.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{540, 960};
    bool hidden = false;  ///< Draws without a display and without waiting for one: for tests and tools.
};

/// A window with an OpenGL ES 3.0 context. There is one at most.
class Window {
public:
    /// Throws `std::runtime_error` with a message for the player when there is no display or no OpenGL ES.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In real pixels.
    glm::ivec2 PixelSize() const;
    /// Shows what was drawn, and returns when drawing has finished.
    void Present();
    /// How many frames `Present` has shown.
    std::int64_t FramesShown() const { return _framesShown; }
    /// Whether `Present` waits for the display's refresh; if not, the main loop has to keep the pace.
    bool IsSynchronised() const { return _synchronised; }
    /// Waits for so many refreshes of the display in each `Present`; 0 waits for none. A hidden window never waits.
    void SetSwapInterval(int interval);
    int SwapInterval() const { return _swapInterval; }
    void SetIcon(Picture icon);
    SDL_Window* Native() const { return _window; }
    /// Whether the driver draws on the processor rather than on a graphics chip.
    bool DrawsInSoftware() const { return _software; }

    /// Differs for every context ever made, and is 0 while there is none.
    static int ContextId();

private:
    void Open(const WindowOptions& options);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _hidden = false;
    bool _synchronised = false;
    bool _software = false;
    int _swapInterval = 1;
    std::int64_t _framesShown = 0;
};

}  // namespace engine
