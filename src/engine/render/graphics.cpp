#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/drawing/frame_painter.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/model_importer.h"
#include "engine/render/skinned_model.h"

namespace engine {
namespace {

struct State {
    std::optional<Window> window;
    std::optional<FramePainter> painter;
    bool hidden = false;
    bool shadowsOn = true;
    bool unshown = false;  ///< The window holds a frame that has been drawn but not yet shown.
    std::int64_t framesDrawn = 0;
};

PerRun<State> state;

void FollowWindowSize() {
    const std::optional<Window>& window = state->window;
    if (window && !state->hidden) Screen::SetDevicePixels(window->PixelSize());
}

/// With `showsPrevious`, a frame drawn before and not yet shown is shown partway through this one.
Window& DrawFrame(bool showsPrevious) {
    std::optional<Window>& current = state->window;
    Window& window = !current || (state->hidden && current->PixelSize() != Screen::DevicePixels())
                         ? Graphics::OpenWindow({.size = Screen::DevicePixels(), .hidden = true})
                         : *current;
    auto& painter = state->painter;
    if (!painter) painter.emplace();
    ++state->framesDrawn;
    std::function<void()> showPrevious;
    if (showsPrevious && state->unshown) showPrevious = [&window] { window.Present(); };
    state->unshown = true;
    painter->Draw({0, window.PixelSize()}, std::move(showPrevious));
    return window;
}

/// Each frame is shown while the next is drawn, so that the driver finishes the one while the other is prepared.
void DrawInTurn() {
    DrawFrame(true);
    // Handed over now, it is drawn while the next frame is prepared.
    glFlush();
    // A scene that loads at the start of the next frame holds it up: this one is seen meanwhile.
    if (Scenes::HasWaitingOperations()) Graphics::ShowDrawn();
}

}  // namespace

Window& Graphics::OpenWindow(const WindowOptions& options) {
    state->painter.reset();
    Window& window = state->window.emplace(options);
    state->unshown = false;
    state->hidden = options.hidden;
    Screen::SetDevicePixels(window.PixelSize());
    return window;
}

Window* Graphics::GetWindow() {
    std::optional<Window>& window = state->window;
    return window ? &*window : nullptr;
}

Picture Graphics::Capture() {
    Picture picture{DrawFrame(true).PixelSize()};
    const int width = picture.size.x;
    std::vector<glm::u8vec4> bottomUp(static_cast<size_t>(width) * picture.size.y);
    glReadPixels(0, 0, width, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (auto end = bottomUp.end(); end != bottomUp.begin(); end -= width) {
        picture.pixels.insert(picture.pixels.end(), end - width, end);
    }
    for (auto& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Graphics::Redraw() {
    DrawFrame(false).Present();
    state->unshown = false;
}

void Graphics::ShowDrawn() {
    std::optional<Window>& window = state->window;
    if (window && std::exchange(state->unshown, false)) window->Present();
}

bool Graphics::ShadowsOn() {
    return state->shadowsOn;
}

void Graphics::SetShadowsOn(bool on) {
    state->shadowsOn = on;
}

std::int64_t Graphics::FramesDrawn() {
    return state->framesDrawn;
}

void InstallRender(Application& application) {
    application.Register<Texture, Shader, Material, Mesh, Model, SkinnedModel, Camera, Light, Environment>();
    Template::AddImporter(".glb", ImportModel);
    application.On(Phase::Input, FollowWindowSize);
    application.On(Phase::AfterCameras, Model::UpdateVisibility);
    application.On(Phase::Drawing, DrawInTurn);
    // No frame follows to show the last one.
    application.onPaused.Add([](bool paused) {
        if (paused) Graphics::ShowDrawn();
    });
}

}  // namespace engine
