/*
 * Renders depth from the light's side and hands the pass the matrix and fade for reading it.
 * `Draw` picks the casters in light space, fits an orthographic box around what they can shadow,
 * draws them, and then fills in the pass. The box's width and height persist between frames in
 * `_reach`, while its depth range is taken afresh.
 */
#include "engine/render/drawing/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace engine {
namespace {

constexpr float FADE_START = 0.75f;   ///< Of the shadow distance.
constexpr float SLACK = 1.2f;         ///< Room for the scene to change before the map has to be resized.
constexpr float SMALLEST_REACH = 14;  ///< Metres. Finer texels would make the shadows hard.
constexpr float BIAS = 0.02f;         ///< Metres towards the light.

Mat4 WorldToLight(Vec3 toLight) {
    // The up vector must not be parallel to the line of sight, so a light along z switches to
    // `UP`.
    return glm::lookAtLH(Vec3(0), -toLight, std::abs(toLight.z) < 0.99f ? FORWARD : UP);
}

Bounds ViewUpTo(float distance, const Camera& camera, const Mat4& worldToLight) {
    const Bounds viewport{{0, 0, 0}, {1, 1, distance}};
    Bounds view = NO_BOUNDS;
    for (int corner = 0; corner < 8; ++corner) {
        // In light space z grows away from the light.
        Include(view, worldToLight * Vec4(camera.ViewportToWorld(Corner(viewport, corner)), 1));
    }
    return view;
}

}  // namespace

Bounds ShadowMap::ChooseCasters(std::span<Model* const> models, const Bounds& view, const Mat4& worldToLight) {
    _casters.clear();
    Bounds shadowed = NO_BOUNDS;
    for (Model* model : models) {
        if (!ModelPainter::CastsAnyShadow(*model)) continue;
        const Bounds bounds = model->WorldBounds().Transformed(worldToLight);
        // A shadow reaches from its caster to the far end of the view.
        const Bounds shadow{glm::max(bounds.min, view.min), {glm::min(Vec2(bounds.max), Vec2(view.max)), view.max.z}};
        // An empty overlap on one axis is enough to drop the model, as when it lies beyond the
        // view's far end.
        if (!glm::all(glm::lessThan(shadow.min, shadow.max))) continue;
        _casters.push_back(model);
        Include(shadowed, shadow.min);
        Include(shadowed, shadow.max);
    }
    return shadowed;
}

Mat4 ShadowMap::Fit(const Bounds& shadowed) {
    for (int axis = 0; axis < 2; ++axis) {
        // The margin keeps the map's border clear, which is what all that lies outside it reads.
        const float needed = std::max(shadowed.Size()[axis] * 1.02f, SMALLEST_REACH);
        // Needing 20 metres sets a reach of 24, which then stays until the need exceeds 24 or
        // falls below about 16.7.
        if (_reach[axis] < needed || _reach[axis] > needed * SLACK * SLACK) _reach[axis] = needed * SLACK;
    }
    const Vec2 texel = _reach / static_cast<float>(SIZE);
    // Moving the map in whole texels keeps shadow edges still while the camera glides.
    const Vec2 min = glm::round(Vec2(shadowed.Center()) / texel) * texel - _reach / 2.f;
    const Vec2 max = min + _reach;
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, shadowed.min.z, shadowed.max.z);
}

void ShadowMap::Draw(const Camera& camera, float distance, std::span<Model* const> models, ModelPainter& painter,
                     Shader& depthShader, Pass& pass) {
    const Mat4 worldToLight = WorldToLight(pass.toLight);
    const Bounds shadowed = ChooseCasters(models, ViewUpTo(distance, camera, worldToLight), worldToLight);
    // Leaving here does not touch `pass`, so a pass without shadows stays without them.
    if (_casters.empty()) return;
    const gl::Program* program = depthShader.Use({});
    if (!program) return;

    const Mat4 worldToClip = Fit(shadowed) * worldToLight;
    _target.Bind(glm::ivec2(SIZE));
    // A scissor left from earlier drawing would also limit the clear below, as would a disabled
    // depth mask.
    ConfineTo({});
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    program->Set("uWorldToClip", worldToClip);
    painter.DrawShadows(_casters,
                        {.view = {.worldToClip = worldToClip, .forward = -pass.toLight}, .size = glm::ivec2(SIZE)});
    _target.BindTexture(Pass::SHADOW_UNIT);

    // Maps -1..1 to the 0..1 of texture coordinates and stored depth.
    const glm::mat4 clipToTexture = glm::scale(glm::translate(glm::mat4(1), glm::vec3(0.5f)), glm::vec3(0.5f));
    // The shift is applied first, in world space: points are looked up slightly nearer the light,
    // so surfaces do not shadow themselves.
    pass.worldToShadow = glm::translate(clipToTexture * worldToClip, pass.toLight * BIAS);
    // With a distance of 40 the fade runs from 0 at 30 to 1 at 40.
    pass.shadowFade = DepthRamp(distance * FADE_START, distance);
}

}  // namespace engine
