#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/geometry.h"
#include "engine/render/gltf_file.h"

namespace engine {

/// The vertices and triangles of a mesh, with what it takes to bend them.
struct MeshData {
    /// The same surface with fewer triangles, over the same vertices.
    struct Detail {
        std::vector<std::uint32_t> indices;
        float error = 0;  ///< How far it strays from the full surface, as a share of the mesh's largest extent.
    };

    /// The triangles of one material.
    struct Part {
        std::vector<std::uint32_t> indices;
        int fileMaterial = -1;        ///< Its index in the file that the mesh came from.
        std::vector<Detail> coarser;  ///< Ever fewer triangles. Empty unless `AddCoarserDetails` made some.
    };

    struct Influence {
        glm::u8vec4 bones{0};
        glm::vec4 weights{1, 0, 0, 0};
    };

    struct Offset {
        std::uint32_t vertex;
        glm::vec3 position;
        glm::vec3 normal;
    };

    struct BlendShape {
        std::string name;
        std::vector<Offset> offsets;  ///< Of the vertices that move, at the weight 100.
    };

    std::vector<Vertex> vertices;
    std::vector<Part> parts;
    std::vector<Influence> influences;  ///< One for each vertex, or none.
    std::vector<glm::mat4> inverseBinds;
    std::vector<BlendShape> blendShapes;
    Bounds bounds = NO_BOUNDS;

    static MeshData From(Geometry geometry);
    /// One node's mesh in that node's space, with its skin and blend shapes.
    static MeshData FromNode(const gltf::File& file, int node);
    /// All that a file shows, as one rigid mesh.
    static MeshData FromFile(const gltf::File& file);

    /// Sets `blended` to the vertices with the blend shapes applied; `weights` run from 0 to 100 and beyond.
    void Blend(std::span<const float> weights, std::vector<Vertex>& blended) const;
    /// Whether some part has enough triangles for `AddCoarserDetails` to simplify.
    bool CanBeSimplified() const;
    /// Gives each part with enough triangles simpler versions of itself, for when it is drawn small. Blend shapes and
    /// bones bend them as they bend the whole, since they keep the same vertices.
    void AddCoarserDetails();
    /// The vertices' positions alone, which are all that simplifying needs.
    std::vector<glm::vec3> Positions() const;
    /// Simpler versions of one part's triangles, each coarser than the last; none for a part with too few.
    static std::vector<Detail> CoarserDetails(std::span<const glm::vec3> positions,
                                              std::span<const std::uint32_t> indices);
    /// The triangles to draw when a stray of `tolerance`, as a share of the mesh's largest extent, would not show.
    std::span<const std::uint32_t> Triangles(size_t part, float tolerance) const;
};

/// Turns normals as `matrix` turns surfaces, and keeps their length about the same.
glm::mat3 NormalMatrix(const glm::mat4& matrix);

void TransformVertices(std::span<Vertex> vertices, const glm::mat4& matrix);
/// `bones` take a vertex from the bind pose to the world; every influence must name one of them.
void SkinVertices(std::span<Vertex> vertices, std::span<const MeshData::Influence> influences,
                  std::span<const glm::mat4> bones);

}  // namespace engine
