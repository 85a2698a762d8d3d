#pragma once

#include "engine/core/math.h"

namespace engine {

/// The screen in logical pixels: always 1080 wide, origin at the bottom left.
class Screen {
public:
    static constexpr float WIDTH = 1080;

    static Vec2 Size();
    static float Height() { return Size().y; }
    /// The part that no notch or system bar covers.
    static Area SafeArea();
    /// The size of the surface that is drawn to.
    static glm::ivec2 DevicePixels();

    // Told by whoever owns the window.
    static void SetDevicePixels(glm::ivec2 size);
    static void SetUnsafeMargins(float top, float bottom);
};

}  // namespace engine
