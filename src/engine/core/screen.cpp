/*
 * Keeps the surface size and margins for the run and derives the logical screen from them on each
 * call.
 */
#include "engine/core/screen.h"

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct ScreenState {
    glm::ivec2 pixels{540, 960};
    float unsafeTop = 0;
    float unsafeBottom = 0;
};

PerRun<ScreenState> state;

}  // namespace

Vec2 Screen::Size() {
    // 540 by 960 pixels give a height of 1080 * 960 / 540 = 1920.
    return {WIDTH, WIDTH * static_cast<float>(state->pixels.y) / static_cast<float>(state->pixels.x)};
}

Area Screen::SafeArea() {
    return {{0, state->unsafeBottom}, {WIDTH, Height() - state->unsafeTop}};
}

glm::ivec2 Screen::DevicePixels() {
    return state->pixels;
}

void Screen::SetDevicePixels(glm::ivec2 size) {
    // Size divides by the width.
    state->pixels = glm::max(size, 1);
}

void Screen::SetUnsafeMargins(float top, float bottom) {
    state->unsafeTop = top;
    state->unsafeBottom = bottom;
}

}  // namespace engine
