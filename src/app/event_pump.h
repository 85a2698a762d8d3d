#pragma once

#include "app/pointer_times.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"

namespace app {

/// Passes on what has happened to the window: the mouse or the first finger becomes the pointer, going to the
/// background pauses the application, and closing asks it to quit. Each report of the finger carries the time that the
/// window system gives it.
void PumpEvents(engine::Application& application, const engine::Window& window, PointerTimes& times);

}  // namespace app
