#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/program.h"

namespace engine {

/// What is the same for everything drawn from one point of view.
struct Pass {
    static constexpr int SHADOW_UNIT = 1;

    View view;
    glm::ivec2 size{0};  ///< Of the surface, in pixels.
    float time = 0;
    glm::vec3 toLight{0, 1, 0};
    glm::vec3 lightColor{1};
    glm::vec3 fogColor{1};
    glm::vec2 fogRamp{0};  ///< Fog = depth * x + y.
    std::optional<glm::mat4> worldToShadow;
    glm::vec2 shadowFade{0};  ///< A ramp like the fog's.

    /// The camera's position, or with w = 0 the direction towards it.
    glm::vec4 Eye() const;
    /// Sets the uniforms of the program in use.
    void ApplyTo(const gl::Program& program) const;
    /// The pixels that a box covers, as a box whose z means nothing.
    Bounds PixelsOf(const Bounds& box) const;
};

/// Previews look the same whatever scene is behind them: lit from the viewer's upper left, free of fog and shadow.
Pass StudioLit(Pass pass);

/// The ramp that is 0 at the depth `start` and 1 at `end`.
glm::vec2 DepthRamp(float start, float end);

/// Keeps drawing inside a box of pixels, or with none lets it go anywhere.
void ConfineTo(const std::optional<Bounds>& pixels);

}  // namespace engine
