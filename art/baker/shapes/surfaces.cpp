/*
 * Builds, shades, moves and cuts triangle surfaces. Grid makes positions and triangles only, and
 * Shaded then works out normals from the triangles' winding, so the order of corners decides which
 * side faces out. Shaded and Subset leave their input alone and number the vertices of a new
 * surface afresh, whereas Transform changes a mesh in place.
 */
#include "baker/shapes/surfaces.h"

#include <algorithm>
#include <map>

namespace baker {
namespace {

constexpr float WELD_DISTANCE = 1e-5f;
constexpr float LEAST_AREA = 1e-8f;

using Cell = std::array<long, 3>;

// Rounds a point to a whole-numbered cell, so that nearly equal points or normals can serve as one
// map key.
Cell CellOf(vec3 point, float size) {
    return {std::lround(point.x / size), std::lround(point.y / size), std::lround(point.z / size)};
}

/// What one triangle offers to the normal at one of its corners.
struct Facet {
    vec3 normal;
    float weight;
};

}  // namespace

void Bounds::Add(vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void Bounds::Add(const Mesh& mesh) {
    for (const Surface& surface : mesh.surfaces) {
        for (const Vertex& vertex : surface.vertices) Add(vertex.position);
    }
}

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    Vertex mixed{glm::mix(a.position, b.position, t), Direction(glm::mix(a.normal, b.normal, t)),
                 glm::mix(a.color, b.color, t), glm::mix(a.uv, b.uv, t), Mix(a.binding, b.binding, t)};
    for (int i = 0; i < MAX_MORPHS; ++i) {
        mixed.morphs[i] = {glm::mix(a.morphs[i].position, b.morphs[i].position, t),
                           glm::mix(a.morphs[i].normal, b.morphs[i].normal, t)};
    }
    return mixed;
}

void Transform(Mesh& mesh, const mat4& matrix) {
    const mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling,
    // where the plain matrix would tilt them. The matrix must be invertible.
    const mat3 forNormals = glm::transpose(glm::inverse(linear));
    ForEachVertex(mesh, [&](Vertex& vertex) {
        const vec3 normal = Direction(forNormals * vertex.normal);
        for (Morph& morph : vertex.morphs) {
            // A morph's normal is an offset from the vertex's normal. The sum is turned as a whole
            // and the new base taken off again, so this has to run while vertex.normal still holds
            // its old value.
            morph = {linear * morph.position, Direction(forNormals * (vertex.normal + morph.normal)) - normal};
        }
        vertex.position = matrix * vec4(vertex.position, 1);
        vertex.normal = normal;
    });
    // A negative determinant means a mirror image, which reverses the winding. Swapping two
    // corners of each triangle turns it back.
    if (glm::determinant(linear) >= 0) return;
    for (Surface& surface : mesh.surfaces) {
        for (Triangle& triangle : surface.triangles) std::swap(triangle[1], triangle[2]);
    }
}

Surface Grid(const std::vector<std::vector<vec3>>& rows, bool wraps) {
    Surface surface;
    // There must be at least one row, and each must be as long as the first, since indices are
    // computed from this width.
    const auto width = static_cast<uint32_t>(rows[0].size());
    for (const std::vector<vec3>& row : rows) {
        for (const vec3 point : row) surface.vertices.push_back({.position = point});
    }
    for (uint32_t row = 0; row + 1 < rows.size(); ++row) {
        for (uint32_t column = 0; column < (wraps ? width : width - 1); ++column) {
            // The remainder matters only for the closing column: with a width of 4, column 3 joins
            // to column 0 of the same row.
            const uint32_t a = row * width + column, b = row * width + (column + 1) % width;
            surface.triangles.push_back({a, b, b + width});
            surface.triangles.push_back({a, b + width, a + width});
        }
    }
    return surface;
}

// Works in two passes. The first files each triangle's normal under the cells of its corners, and
// the second sums, for each corner, those that lie within the crease angle of its own face. The
// sums need the complete map, so the passes can't be merged.
Surface Shaded(const Surface& surface, float creaseDegrees) {
    std::map<Cell, std::vector<Facet>> facets;
    std::vector<std::pair<Triangle, vec3>> faces;
    const auto at = [&](uint32_t index) { return surface.vertices[index].position; };
    for (const Triangle& triangle : surface.triangles) {
        // The cross product points along the face normal, and its length is twice the triangle's
        // area.
        const vec3 area = glm::cross(at(triangle[1]) - at(triangle[0]), at(triangle[2]) - at(triangle[0]));
        if (glm::length(area) < LEAST_AREA) continue;
        faces.emplace_back(triangle, Direction(area));
        for (int i = 0; i < 3; ++i) {
            const vec3 corner = at(triangle[i]);
            const float cosine =
                glm::dot(Direction(at(triangle[(i + 1) % 3]) - corner), Direction(at(triangle[(i + 2) % 3]) - corner));
            // Weighing by angle hides how a square was split: a corner gets 45 + 45 degrees from
            // two triangles or 90 from one. The clamp keeps rounding errors from pushing acos out
            // of its range.
            const float angle = std::acos(glm::clamp(cosine, -1.0f, 1.0f));
            facets[CellOf(corner, WELD_DISTANCE)].push_back({Direction(area), angle * glm::length(area)});
        }
    }

    Surface shaded{.material = surface.material};
    std::map<std::pair<Cell, Cell>, uint32_t> known;
    const float leastCosine = std::cos(glm::radians(creaseDegrees));
    for (auto [triangle, faceNormal] : faces) {
        for (uint32_t& index : triangle) {
            Vertex vertex = surface.vertices[index];
            const Cell cell = CellOf(vertex.position, WELD_DISTANCE);
            vec3 sum(0);
            for (const Facet& facet : facets[cell]) {
                // With a crease of 30 degrees the limit is 0.87: a neighbour bent by 20 degrees
                // (0.94) joins in, one bent by 40 (0.77) does not.
                if (glm::dot(facet.normal, faceNormal) >= leastCosine) sum += facet.normal * facet.weight;
            }
            vertex.normal = Direction(sum, faceNormal);
            // Corners merge only if both place and normal agree, so a sharp edge keeps one vertex
            // for each side. The merged vertex has the colour, uv and the rest of the first corner
            // that came by.
            const auto [entry, isNew] = known.try_emplace({cell, CellOf(vertex.normal, 1e-3f)}, shaded.vertices.size());
            if (isNew) shaded.vertices.push_back(vertex);
            index = entry->second;
        }
        shaded.triangles.push_back(triangle);
    }
    return shaded;
}

Surface Subset(const Surface& surface, const std::vector<Triangle>& triangles) {
    Surface subset{.material = surface.material};
    std::map<uint32_t, uint32_t> renumbered;
    for (Triangle triangle : triangles) {
        for (uint32_t& index : triangle) {
            // Vertices are numbered in order of first use: {7, 2, 9} becomes {0, 1, 2}, and a
            // following {9, 2, 4} becomes {2, 1, 3}.
            const auto [entry, isNew] = renumbered.try_emplace(index, subset.vertices.size());
            if (isNew) subset.vertices.push_back(surface.vertices[index]);
            index = entry->second;
        }
        subset.triangles.push_back(triangle);
    }
    return subset;
}

}  // namespace baker
