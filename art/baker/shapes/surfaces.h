#pragma once

#include <limits>
#include <vector>

#include "baker/model/model.h"

namespace baker {

struct Bounds {
    vec3 low{std::numeric_limits<float>::max()};
    vec3 high{std::numeric_limits<float>::lowest()};

    void Add(vec3 point);
    void Add(const Mesh& mesh);
    vec3 Size() const { return high - low; }
    vec3 Centre() const { return (low + high) / 2.0f; }
};

template <class Change>
void ForEachVertex(Mesh& mesh, Change change) {
    for (Surface& surface : mesh.surfaces) {
        for (Vertex& vertex : surface.vertices) change(vertex);
    }
}

/// Blends everything that a vertex carries.
Vertex Mix(const Vertex& a, const Vertex& b, float t);

/// Moves positions, normals and blend shapes. A mirroring matrix leaves the triangles facing outwards.
void Transform(Mesh& mesh, const mat4& matrix);

/// Quads between rows of equally many points. They face outwards when the rows rise along +y and each runs from +z
/// towards +x. `wraps` joins each row's last point to its first.
Surface Grid(const std::vector<std::vector<vec3>>& rows, bool wraps);

/// Gives a bare surface its normals, smooth across edges that bend less than `creaseDegrees`. Large faces outweigh
/// small ones, so a flat face stays flat and its bevel looks round. Triangles without area are dropped.
Surface Shaded(const Surface& surface, float creaseDegrees);

/// The given triangles of a surface, with only the vertices that they use.
Surface Subset(const Surface& surface, const std::vector<Triangle>& triangles);

}  // namespace baker
