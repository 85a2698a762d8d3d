/*
 * Opens an SDL window with an OpenGL ES context, or a hidden one on SDL's offscreen driver, and
 * presents its frames. The constructor starts SDL's video, then `Open` sets the GL attributes,
 * makes the window and context and looks at the driver; if that throws, `Close` undoes it before
 * the exception goes on. The context number is shared by the whole process: `Open` sets it and
 * `Close` zeroes it.
 */
#include "engine/render/window.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#endif

namespace engine {
namespace {

// Isn't reset by `Close`, so a second context gets 2 even when the first is gone.
int contextsMade = 0;
int currentContext = 0;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL falls back on these when it finds no display, which would leave the player looking at nothing.
bool FellBackToNoDisplay() {
    // Video must be initialised by now: SDL returns null before that, which a `string_view` can't
    // take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER");
}

void AccommodateSoftwareDriver() {
#ifdef __GLIBC__
    // The driver frees its buffers every frame; handing them back to the system makes a frame five times slower.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Blocks below 16 MiB now come from the heap, which is trimmed once more than 1 GiB lies free
    // at its top.
    mallopt(M_MMAP_THRESHOLD, 1 << 24);
    // Unloading the driver would make all it keeps look leaked, and the next window slow to open.
    std::string driver;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            const std::string_view name = library->dlpi_name;
            if (name.ends_with("_dri.so")) *static_cast<std::string*>(found) = name;
            return 0;
        },
        &driver);
    // `RTLD_NOLOAD` finds the library already in memory, and `RTLD_NODELETE` keeps it there
    // whoever closes it.
    if (!driver.empty()) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

Window::Window(const WindowOptions& options) : _hidden(options.hidden) {
    // The override priority beats an `SDL_VIDEODRIVER` set in the environment.
    if (_hidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    try {
        Open(options);
    } catch (...) {
        // The destructor doesn't run for an object whose constructor threw.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowOptions& options) {
    if (!_hidden && FellBackToNoDisplay()) throw std::runtime_error("There is no display to open a window on");

    // SDL uses these attributes when it creates the window and context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = _hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, SDL_WINDOW_OPENGL | flags);
    if (!_window) Fail("The window could not be opened");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("OpenGL ES 3.0 is not available");

    currentContext = ++contextsMade;
    SetSwapInterval(_swapInterval);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    _software =
        name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos || name.find("Software") != name.npos;
    // Searches the loaded libraries, so it has to follow the creation of the context, which brings
    // in the driver.
    AccommodateSoftwareDriver();
}

void Window::SetSwapInterval(int interval) {
    _swapInterval = interval;
    // A driver may refuse an interval or choose another, so it is read back. If 2 was asked for
    // and 1 is in force, the window counts as not synchronised.
    const bool isSet = !_hidden && SDL_GL_SetSwapInterval(interval) == 0 && SDL_GL_GetSwapInterval() == interval;
    _synchronised = isSet && interval > 0;
}

void Window::Close() {
    currentContext = 0;
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // A side reported as 0 becomes 1, so that an aspect ratio stays finite.
    return glm::max(size, 1);
}

void Window::Present() {
    ++_framesShown;
    if (_hidden) {
        // There is no swap to end the frame here, so this waits until GL has carried out its
        // commands.
        glFinish();
    } else {
        SDL_GL_SwapWindow(_window);
    }
}

void Window::SetIcon(Picture icon) {
    // The surface borrows the icon's pixels, which live until this method returns; SDL makes its
    // own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

int Window::ContextId() {
    return currentContext;
}

}  // namespace engine
