/*
 * Extracts six clip planes from a matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& worldToClip) {
    const glm::mat4 row = glm::transpose(worldToClip);
    // Inside, -w <= x <= w, hence `w + x >= 0` and `w - x >= 0`; likewise for y and z.
    _planes = {row[3] + row[2], row[3] - row[2], row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1]};
}

bool Frustum::Touches(const Bounds& box) const {
    if (box.min.x > box.max.x) return false;
    const glm::vec3 center = box.Center();
    const glm::vec3 half = box.Size() / 2.f;
    for (const glm::vec4& plane : _planes) {
        const glm::vec3 normal(plane);
        // Even the corner farthest along the inward normal lies outside.
        if (glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), half) < 0) return false;
    }
    return true;
}

}  // namespace engine
