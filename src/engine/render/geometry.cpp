/*
 * Builds meshes from two kinds of sheet: flat faces, and outlines turned about the y axis. Each
 * maker appends vertices row by row and then has `Stitch` join them into triangles. `AddTriangle`
 * settles the winding from the normals and drops triangles without area, so the makers may let
 * rows collapse into points and need not care about corner order.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <span>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

/// A point of an outline that is turned about y: distance from the axis, height, and the normal in the same terms.
struct ProfilePoint {
    glm::vec2 position;
    glm::vec2 normal;
};

/// Adds a triangle that faces the way its normals point, unless it has no area.
void AddTriangle(Geometry& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = shape.vertices;
    const glm::vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Positive when the corners already run the right way round for their normals.
    const float facing = glm::dot(face, v[a].normal + v[b].normal + v[c].normal);
    // Poles and unbevelled edges produce such triangles on purpose.
    if (std::abs(facing) < 1e-9f) return;
    if (facing < 0) std::swap(b, c);
    shape.indices.insert(shape.indices.end(), {a, b, c});
}

/// Joins the last `rows` x `columns` vertices into a sheet.
void Stitch(Geometry& shape, int rows, int columns, bool closed) {
    // The sheet's vertices must be the newest ones, stored row after row.
    const size_t first = shape.vertices.size() - rows * columns;
    // The remainder joins a closed sheet's last column to its first: with 8 columns, column 8 is
    // column 0 again.
    const auto at = [&](int row, int column) { return first + row * columns + column % columns; };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns - (closed ? 0 : 1); ++column) {
            AddTriangle(shape, at(row, column), at(row, column + 1), at(row + 1, column + 1));
            AddTriangle(shape, at(row, column), at(row + 1, column + 1), at(row + 1, column));
        }
    }
}

void AddVertex(Geometry& shape, glm::vec3 position, glm::vec3 normal, glm::vec3 size) {
    // For a width of 4, x = -2 gives 0 and x = 2 gives 1. The minimum avoids dividing by zero for
    // flat shapes.
    const glm::vec2 uv = glm::vec2(position.x, position.z) / glm::max(glm::vec2(size.x, size.z), 1e-6f) + 0.5f;
    shape.vertices.push_back({position, normal, uv});
}

void AddFace(Geometry& shape, int axis, float side, glm::vec3 reach, glm::vec3 size) {
    glm::vec3 normal(0);
    normal[axis] = side;
    for (const float u : {-1.f, 1.f}) {
        for (const float v : {-1.f, 1.f}) {
            // The entry on `axis` is already the side, so scaling by `reach` puts the face at its
            // distance from the centre.
            glm::vec3 corner = normal;
            corner[(axis + 1) % 3] = u;
            corner[(axis + 2) % 3] = v;
            AddVertex(shape, corner * reach, normal, size);
        }
    }
    Stitch(shape, 2, 2, false);
}

/// The profile is given for a round shape `size.x` wide, which is then stretched along z.
Geometry Turn(std::span<const ProfilePoint> profile, glm::vec3 size, int segments) {
    Geometry shape;
    // `size.x` must not be zero.
    const glm::vec3 stretch(1, 1, size.z / size.x);
    for (const auto& [position, normal] : profile) {
        for (int i = 0; i < segments; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            const glm::vec3 out(std::sin(angle), 0, std::cos(angle));
            // Positions are multiplied by the stretch but normals divided by it, which keeps them
            // at right angles to the surface. At twice the depth, a normal's z is halved before
            // normalising.
            AddVertex(shape, (out * position.x + glm::vec3(0, position.y, 0)) * stretch,
                      glm::normalize((out * normal.x + glm::vec3(0, normal.y, 0)) / stretch), size);
        }
    }
    Stitch(shape, static_cast<int>(profile.size()), segments, true);
    return shape;
}

}  // namespace

Geometry MakeBox(glm::vec3 size, float bevel) {
    Geometry shape;
    const glm::vec3 half = size / 2.f;
    // A larger radius would push the rounded corners past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});
    if (bevel <= 0) {
        // Faces go in pairs per axis: face 3 is axis 1, side +1, the top.
        for (int face = 0; face < 6; ++face) AddFace(shape, face / 2, face % 2 ? 1.f : -1.f, half, size);
        return shape;
    }

    // A sphere pulled apart into its eighths. One step with smooth normals is enough for a narrow bevel to look round.
    const int steps = bevel < 0.1f ? 1 : bevel < 0.3f ? 2 : 3;
    // Every quarter turn has `steps + 1` columns. The last shares its angle with the next
    // quarter's first but belongs to another corner, so the strip between them becomes a flat
    // side. Rows repeat the equator in the same way.
    const int columns = 4 * (steps + 1);
    const int rows = 2 * (steps + 1);
    const float step = glm::half_pi<float>() / static_cast<float>(steps);
    for (int row = 0; row < rows; ++row) {
        const int lower = row / (steps + 1);
        // Subtracting `lower` makes the repeat: with one step the four rows tilt by 0, 90, 90 and
        // 180 degrees.
        const float tilt = step * static_cast<float>(row - lower);
        // The sine of a rounded pi is not quite 0, so the end rows are set exactly.
        const float ring = row == 0 || row == rows - 1 ? 0 : std::sin(tilt);
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / (steps + 1);
            const float turn = step * static_cast<float>(column - quarter);
            const glm::vec3 normal(std::sin(turn) * ring, std::cos(tilt), std::cos(turn) * ring);
            // The signs follow the normal's: quarter 1 turns from 90 to 180 degrees, where x is
            // positive and z negative.
            const glm::vec3 corner(quarter < 2 ? 1 : -1, lower ? -1 : 1, quarter % 3 == 0 ? 1 : -1);
            AddVertex(shape, corner * (half - bevel) + normal * bevel, normal, size);
        }
    }
    Stitch(shape, rows, columns, true);
    // The first and last rows each collapse into four corner points, leaving a rectangular gap
    // that two triangles fill.
    for (const int lid : {0, (rows - 1) * columns}) {
        const int side = steps + 1;
        AddTriangle(shape, lid, lid + side, lid + 2 * side);
        AddTriangle(shape, lid, lid + 2 * side, lid + 3 * side);
    }
    return shape;
}

Geometry MakeCylinder(glm::vec3 size, float bevel, int segments, float topScale) {
    const float bottom = size.x / 2;
    const float top = bottom * topScale;
    const float half = size.y / 2;
    // Keeps the bevelled rim from crossing the axis at the bottom or the middle of the height.
    bevel = std::clamp(bevel, 0.f, std::min(bottom, half));
    // At right angles to the slope: a cone 2 wide and 2 high gives (2, 1), leaning upwards, and a
    // straight cylinder (1, 0).
    const glm::vec2 side = glm::normalize(glm::vec2(size.y, bottom - top));
    // How much the radius changes over the bevel's height, so that the side's end points stay on
    // the slope.
    const float inset = (bottom - top) * bevel / size.y;
    // Runs from the top's centre to the bottom's. Without a bevel, lid and side points coincide
    // but keep their own normals, so the edge stays sharp.
    const ProfilePoint profile[] = {{{0, half}, {0, 1}},
                                    {{std::max(top - bevel, 0.f), half}, {0, 1}},
                                    {{top + inset, half - bevel}, side},
                                    {{bottom - inset, bevel - half}, side},
                                    {{bottom - bevel, -half}, {0, -1}},
                                    {{0, -half}, {0, -1}}};
    return Turn(profile, size, segments);
}

Geometry MakeSphere(glm::vec3 size, int segments) {
    const int rings = std::max(segments / 2, 2);
    const glm::vec2 radii = glm::vec2(size) / 2.f;
    std::vector<ProfilePoint> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float tilt = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        // An exact 0 closes the lower pole in a single point.
        const glm::vec2 direction(ring == rings ? 0 : std::sin(tilt), std::cos(tilt));
        // Dividing by the radii gives an ellipse's normal; `Turn` normalises it.
        profile.push_back({direction * radii, direction / radii});
    }
    return Turn(profile, size, segments);
}

Geometry MakeDisc(glm::vec3 size, int segments, float hole) {
    // Without a hole the inner row collapses into the centre, and one triangle per segment is
    // dropped.
    const ProfilePoint profile[] = {{{size.x / 2 * hole, 0}, {0, 1}}, {{size.x / 2, 0}, {0, 1}}};
    return Turn(profile, size, segments);
}

Geometry MakePlane(glm::vec3 size) {
    Geometry shape;
    AddFace(shape, 1, 1, {size.x / 2, 0, size.z / 2}, size);
    return shape;
}

Geometry MakeQuad(glm::vec3 size) {
    Geometry shape;
    AddFace(shape, 2, -1, {size.x / 2, size.y / 2, 0}, size);
    // `AddVertex` takes v from z, which is constant here, so it is set from the height instead.
    for (auto& vertex : shape.vertices) vertex.uv.y = vertex.position.y > 0 ? 0 : 1;
    return shape;
}

}  // namespace engine
