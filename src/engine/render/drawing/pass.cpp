/*
 * Turns the state shared by one view into shader uniforms and pixel regions. `ApplyTo` writes to
 * whatever program is bound, so `Use` must come first, and it sends shadow data only once
 * `worldToShadow` has been filled in.
 */
#include "engine/render/drawing/pass.h"

#include <GLES3/gl3.h>

namespace engine {

// `xyz - w * point` gives a vector towards the camera in both cases.
glm::vec4 Pass::Eye() const {
    return view.orthographic ? glm::vec4(-view.forward, 0) : glm::vec4(view.position, 1);
}

void Pass::ApplyTo(const gl::Program& program) const {
    program.Set("uWorldToClip", view.worldToClip);
    // The dot product with `(point, 1)` is the point's depth in front of the camera.
    program.Set("uDepthPlane", glm::vec4(view.forward, -glm::dot(view.forward, view.position)));
    program.Set("uEye", Eye());
    program.Set("uTime", glm::vec4(time));
    program.Set("uToLight", glm::vec4(toLight, 0));
    program.Set("uLightColor", glm::vec4(lightColor, 0));
    program.Set("uFogColor", glm::vec4(fogColor, 0));
    program.Set("uFogRamp", glm::vec4(fogRamp, 0, 0));
    program.Set("uLogicalPixel", glm::vec4(2 * view.pixelScale / glm::vec2(size), 0, 0));
    if (!worldToShadow) return;
    program.Set("uWorldToShadow", *worldToShadow);
    program.Set("uShadowFade", glm::vec4(shadowFade, 0, 0));
    program.Set("uShadowMap", glm::vec4(SHADOW_UNIT));
}

Bounds Pass::PixelsOf(const Bounds& box) const {
    const glm::vec3 whole(size, 0);
    Bounds pixels = NO_BOUNDS;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 clip = view.worldToClip * glm::vec4(Corner(box, corner), 1);
        const glm::vec3 share = glm::vec3(clip) / clip.w * 0.5f + 0.5f;
        // A corner level with or behind the camera has no usable projection, so the whole surface
        // is the cautious answer.
        if (clip.w <= 0 || glm::any(glm::isnan(share))) return {glm::vec3(0), whole};
        Include(pixels, glm::clamp(share, 0.f, 1.f) * whole);
    }
    return pixels;
}

Pass StudioLit(Pass pass) {
    pass.toLight = glm::normalize(pass.view.up * 0.6f - pass.view.right * 0.6f - pass.view.forward * 0.5f);
    pass.lightColor = glm::vec3(1);
    pass.fogRamp = {};
    pass.worldToShadow.reset();
    return pass;
}

glm::vec2 DepthRamp(float start, float end) {
    // From 35 to 135 this gives (0.01, -0.35), so depth 85 yields 0.5. The floor avoids dividing
    // by zero when both ends coincide.
    return glm::vec2(1, -start) / std::max(end - start, 1e-3f);
}

void ConfineTo(const std::optional<Bounds>& pixels) {
    if (!pixels) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 min = glm::round(pixels->min);
    // OpenGL rejects a negative size and would keep the previous rectangle.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels->max)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace engine
