/*
 * Gathers vertices and triangles from shapes and glTF files, bends them and thins them out.
 * `FromNode` stays in the node's own space and keeps skin and blend shapes, while `FromFile` bakes
 * the nodes' matrices into one rigid mesh. Both go through `Append`, which adds vertices at the
 * end and sorts triangles into parts by material. Triangles, blend offsets and influences all
 * refer to vertices by their position in the list, so that order must not change afterwards.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>

#include <meshoptimizer.h>

namespace engine {
namespace {

constexpr float FULL_WEIGHT = 100;
constexpr size_t FEWEST_TRIANGLES = 128;  ///< A part with fewer costs too little to be worth simplifying.

// The reference holds until the next new part, which may move the others in memory.
MeshData::Part& PartFor(MeshData& mesh, int material) {
    const auto found = std::ranges::find(mesh.parts, material, &MeshData::Part::fileMaterial);
    return found != mesh.parts.end() ? *found : mesh.parts.emplace_back(MeshData::Part{{}, material});
}

// Indices shift by the vertices already there: with 100 in the mesh, index 5 becomes 105. Normals,
// uvs and colors must have an entry for every position.
void Append(MeshData& mesh, const gltf::Primitive& primitive, const glm::mat4& matrix) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < primitive.positions.size(); ++i) {
        const glm::u8vec4 color = glm::round(glm::clamp(primitive.colors[i], 0.f, 1.f) * 255.f);
        mesh.vertices.push_back({primitive.positions[i], primitive.normals[i], primitive.uvs[i], color});
    }
    const auto added = std::span(mesh.vertices).subspan(first);
    TransformVertices(added, matrix);
    for (const Vertex& vertex : added) Include(mesh.bounds, vertex.position);

    auto& indices = PartFor(mesh, primitive.material).indices;
    for (const std::uint32_t index : primitive.indices) indices.push_back(first + index);
    // A mirroring matrix turns triangles inside out. Reversing the new indices makes (0, 1, 2, 3,
    // 4, 5) into (5, 4, 3, 2, 1, 0), which flips the winding of each triangle and leaves earlier
    // primitives alone.
    if (glm::determinant(matrix) < 0) std::reverse(indices.end() - std::ssize(primitive.indices), indices.end());
}

// `first` is where the primitive's vertices will start, so the caller takes it before `Append`
// adds them. Vertices that a target doesn't move are left out, which spares `Blend` the work.
void AppendBlendShapes(MeshData& mesh, const gltf::Primitive& primitive, std::uint32_t first) {
    mesh.blendShapes.resize(std::max(mesh.blendShapes.size(), primitive.targets.size()));
    for (size_t shape = 0; shape < primitive.targets.size(); ++shape) {
        const auto& [positions, normals] = primitive.targets[shape];
        for (std::uint32_t i = 0; i < positions.size(); ++i) {
            if (positions[i] == glm::vec3(0) && normals[i] == glm::vec3(0)) continue;
            mesh.blendShapes[shape].offsets.push_back({first + i, positions[i], normals[i]});
        }
    }
}

// Needs at least one inverse bind, and the primitive's vertices already appended. Joints past the
// last bone are pulled back to it. Weights are scaled to a sum of 1, so (2, 1, 1, 0) becomes (0.5,
// 0.25, 0.25, 0); a sum of zero gives the first bone everything.
void AppendInfluences(MeshData& mesh, const gltf::Primitive& primitive) {
    const glm::u8vec4 lastBone(std::min<size_t>(mesh.inverseBinds.size() - 1, 255));
    for (size_t i = 0; i < primitive.joints.size(); ++i) {
        const glm::vec4 weights = primitive.weights[i];
        const float total = glm::dot(weights, glm::vec4(1));
        mesh.influences.push_back(
            {glm::min(primitive.joints[i], lastBone), total > 0 ? weights / total : glm::vec4(1, 0, 0, 0)});
    }
    // Vertices of a primitive without joints get the default influence here, bone 0 at full
    // weight, so the list still matches the vertices one to one.
    mesh.influences.resize(mesh.vertices.size());
}

// One inactive ancestor is enough to hide a node; the walk up ends at a negative parent.
bool IsShown(const gltf::File& file, int node) {
    return node < 0 || (file.nodes[node].active && IsShown(file, file.nodes[node].parent));
}

}  // namespace

MeshData MeshData::From(Geometry geometry) {
    MeshData mesh{std::move(geometry.vertices), {{std::move(geometry.indices)}}};
    for (const Vertex& vertex : mesh.vertices) Include(mesh.bounds, vertex.position);
    return mesh;
}

MeshData MeshData::FromNode(const gltf::File& file, int index) {
    const gltf::Node& node = file.nodes.at(index);
    const gltf::Mesh& source = file.meshes.at(node.mesh);
    MeshData mesh;
    if (node.skin >= 0) mesh.inverseBinds = file.skins[node.skin].inverseBinds;
    for (const auto& primitive : source.primitives) {
        AppendBlendShapes(mesh, primitive, static_cast<std::uint32_t>(mesh.vertices.size()));
        Append(mesh, primitive, glm::mat4(1));
        if (!mesh.inverseBinds.empty()) AppendInfluences(mesh, primitive);
    }
    // A file may name fewer shapes than it has, and those left over stay unnamed.
    for (size_t i = 0; i < std::min(mesh.blendShapes.size(), source.targetNames.size()); ++i) {
        mesh.blendShapes[i].name = source.targetNames[i];
    }
    return mesh;
}

MeshData MeshData::FromFile(const gltf::File& file) {
    MeshData mesh;
    for (int index = 0; index < std::ssize(file.nodes); ++index) {
        const gltf::Node& node = file.nodes[index];
        if (node.mesh < 0 || !IsShown(file, index)) continue;
        // A skinned mesh lies in the file's space wherever its node is.
        const glm::mat4 matrix = node.skin >= 0 ? glm::mat4(1) : file.NodeToRoot(index);
        for (const auto& primitive : file.meshes[node.mesh].primitives) Append(mesh, primitive, matrix);
    }
    return mesh;
}

void MeshData::Blend(std::span<const float> weights, std::vector<Vertex>& blended) const {
    blended = vertices;
    for (size_t shape = 0; shape < std::min(weights.size(), blendShapes.size()); ++shape) {
        // A weight of 50 gives half the offset, 150 one and a half times, and -50 half of it the
        // other way.
        const float amount = weights[shape] / FULL_WEIGHT;
        if (amount == 0) continue;
        for (const Offset& offset : blendShapes[shape].offsets) {
            blended[offset.vertex].position += offset.position * amount;
            blended[offset.vertex].normal += offset.normal * amount;
        }
    }
}

bool MeshData::CanBeSimplified() const {
    return std::ranges::any_of(parts, [](const Part& part) { return part.indices.size() >= FEWEST_TRIANGLES * 3; });
}

std::vector<glm::vec3> MeshData::Positions() const {
    std::vector<glm::vec3> positions;
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
    return positions;
}

void MeshData::AddCoarserDetails() {
    const std::vector<glm::vec3> positions = Positions();
    for (Part& part : parts) part.coarser = CoarserDetails(positions, part.indices);
}

std::vector<MeshData::Detail> MeshData::CoarserDetails(std::span<const glm::vec3> positions,
                                                       std::span<const std::uint32_t> indices) {
    constexpr float LARGEST_ERROR = 0.05f;
    constexpr size_t STEPS = 3;  ///< Each halves the triangles.
    std::vector<Detail> coarser;
    if (indices.size() < FEWEST_TRIANGLES * 3) return coarser;
    size_t wanted = indices.size();
    for (size_t step = 0; step < STEPS; ++step) {
        const std::span<const std::uint32_t> finer = coarser.empty() ? indices : coarser.back().indices;
        // Dividing by 6 first keeps whole triangles: 390 indices give 195, then 96.
        wanted = wanted / 6 * 3;
        Detail detail{.indices = std::vector<std::uint32_t>(finer.size())};
        // The buffer starts as long as the input, since the simplifier may need that much room;
        // the count it returns then cuts the list to length.
        detail.indices.resize(meshopt_simplify(detail.indices.data(), finer.data(), finer.size(), &positions[0].x,
                                               positions.size(), sizeof(glm::vec3), wanted, LARGEST_ERROR, 0,
                                               &detail.error));
        // Stop where the surface can't lose a quarter of its triangles without straying too far.
        if (detail.indices.empty() || detail.indices.size() * 4 > finer.size() * 3) break;
        // `Triangles` stops at the first error over the tolerance, so errors must not fall along
        // the list: 0.02 followed by 0.01 is stored as 0.02 twice.
        if (!coarser.empty()) detail.error = std::max(detail.error, coarser.back().error);
        // Every mesh keeps its details for the whole run: they should take no more than they hold.
        detail.indices.shrink_to_fit();
        coarser.push_back(std::move(detail));
    }
    return coarser;
}

// With errors of 0.01 and 0.03, a tolerance of 0.02 takes the first detail and 0.005 the full
// triangles. The span points into the part's own lists and lasts no longer than they do.
std::span<const std::uint32_t> MeshData::Triangles(size_t part, float tolerance) const {
    const Part& whole = parts.at(part);
    std::span<const std::uint32_t> chosen = whole.indices;
    for (const Detail& detail : whole.coarser) {
        if (detail.error > tolerance) break;
        chosen = detail.indices;
    }
    return chosen;
}

glm::mat3 NormalMatrix(const glm::mat4& matrix) {
    // The cofactors, which unlike the inverse exist for a flattened object too.
    const glm::vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float largest = std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2])});
    // The dot product is the determinant, and its sign undoes the flip that cofactors get from
    // mirroring. Dividing by the longest column takes out the scale: doubling every axis gives
    // cofactors of 4, which end as the identity. The small floor avoids dividing by zero when all
    // columns vanish.
    return cofactors * (std::copysign(1.f, glm::dot(x, cofactors[0])) / std::max(largest, 1e-20f));
}

void TransformVertices(std::span<Vertex> vertices, const glm::mat4& matrix) {
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = normalMatrix * vertex.normal;
    }
}

void SkinVertices(std::span<Vertex> vertices, std::span<const MeshData::Influence> influences,
                  std::span<const glm::mat4> bones) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto& [bone, weight] = influences[i];
        // The first slot starts the sum whatever its weight. The others are passed over at zero,
        // so their bones are not looked up.
        glm::mat4 matrix = bones[bone[0]] * weight[0];
        for (int slot = 1; slot < 4; ++slot) {
            if (weight[slot] > 0) matrix += bones[bone[slot]] * weight[slot];
        }
        vertices[i].position = matrix * glm::vec4(vertices[i].position, 1);
        // The 3x3 part leaves out the translation, which would push a direction aside.
        vertices[i].normal = glm::mat3(matrix) * vertices[i].normal;
    }
}

}  // namespace engine
