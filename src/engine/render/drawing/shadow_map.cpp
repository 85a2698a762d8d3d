#include "engine/render/drawing/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace engine {
namespace {

constexpr float FADE_START = 0.75f;  ///< Of the shadow distance.
constexpr float SLACK = 1.08f;       ///< Room for the camera to turn before the map has to be resized.
constexpr float BIAS = 0.02f;        ///< Metres towards the light.

}  // namespace

glm::mat4 ShadowMap::Fit(const Camera& camera, float distance, glm::vec3 toLight) {
    const glm::vec3 up = std::abs(toLight.z) < 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 worldToLight = glm::lookAtLH(glm::vec3(0), -toLight, up);
    const Bounds viewport{{0, 0, 0}, {1, 1, distance}};
    Bounds seen = NO_BOUNDS;
    for (int corner = 0; corner < 8; ++corner) {
        Include(seen, worldToLight * glm::vec4(camera.ViewportToWorld(Corner(viewport, corner)), 1));
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float needed = seen.Size()[axis] * 1.01f;
        if (_reach[axis] < needed || _reach[axis] > needed * SLACK * SLACK) _reach[axis] = needed * SLACK;
    }
    const glm::vec2 texel = _reach / static_cast<float>(SIZE);
    const glm::vec2 min = glm::round(glm::vec2(seen.Center()) / texel) * texel - _reach / 2.f;
    const glm::vec2 max = min + _reach;
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, seen.min.z, seen.max.z) * worldToLight;
}

void ShadowMap::Draw(const Camera& camera, float distance, std::span<Model* const> models, ModelPainter& painter,
                     Shader& depthShader, Pass& pass) {
    const glm::mat4 worldToClip = Fit(camera, distance, pass.toLight);
    const Frustum lit = Frustum(worldToClip).WithoutNearPlane();
    _casters.clear();
    for (Model* model : models) {
        if (model->CastsShadows() && lit.Touches(model->WorldBounds())) _casters.push_back(model);
    }
    if (_casters.empty()) return;
    const gl::Program* program = depthShader.Use({});
    if (!program) return;

    _target.Bind(glm::ivec2(SIZE));
    ConfineTo({});
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    program->Set("uWorldToClip", worldToClip);
    painter.DrawShadows(_casters, pass.toLight);
    _target.BindTexture(Pass::SHADOW_UNIT);

    const glm::mat4 clipToTexture = glm::scale(glm::translate(glm::mat4(1), glm::vec3(0.5f)), glm::vec3(0.5f));
    pass.worldToShadow = glm::translate(clipToTexture * worldToClip, pass.toLight * BIAS);
    pass.shadowFade = DepthRamp(distance * FADE_START, distance);
}

}  // namespace engine
