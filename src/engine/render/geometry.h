#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    glm::u8vec4 color{255};
};

/// Triangles whose corners run clockwise when seen from the front.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Each shape is centred on the origin and fills `size`. Seen from above, uv runs from 0 to 1 along x and z.

/// Edges are rounded with the radius `bevel`; 0 leaves them sharp.
Geometry MakeBox(glm::vec3 size, float bevel);
/// Stands along y. `topScale` narrows the top: 0 makes a cone.
Geometry MakeCylinder(glm::vec3 size, float bevel, int segments, float topScale = 1);
Geometry MakeSphere(glm::vec3 size, int segments);
/// Flat, facing up. `hole` is the inner radius as a share of the outer one.
Geometry MakeDisc(glm::vec3 size, int segments, float hole = 0);
/// Flat, facing up.
Geometry MakePlane(glm::vec3 size);
/// Upright, facing -z, as a picture does that a camera looks at along +z; uv (0, 0) is its top left corner.
Geometry MakeQuad(glm::vec3 size);

}  // namespace engine
