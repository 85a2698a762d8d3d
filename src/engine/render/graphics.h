#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "engine/render/picture.h"
#include "engine/render/window.h"

namespace engine {

/// The run's window and its drawing. A frame that is drawn while there is no window opens a hidden one, which follows
/// `Screen::DevicePixels`; a visible window sets them instead.
class Graphics {
public:
    /// Throws `std::runtime_error` with a message for the player when there is no display.
    static Window& OpenWindow(const WindowOptions& options);
    /// Null while there is none.
    static Window* GetWindow();

    /// Draws the world as it is now, without running a frame; a frame drawn before and not yet shown is shown first.
    static Picture Capture();
    static void Screenshot(const std::filesystem::path& png) { WritePng(Capture(), png); }

    /// Draws the world as it is now and shows it at once, for a window that was uncovered while no frames run. A
    /// running frame shows what it draws only in the next one.
    static void Redraw();

    /// Shows the last frame drawn, if it hasn't been. Pausing the application does.
    static void ShowDrawn();

    static bool ShadowsOn();
    static void SetShadowsOn(bool on);
    static std::int64_t FramesDrawn();
};

void InstallRender(Application& application);

}  // namespace engine
