#pragma once

#include <future>

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// Triangles in parts, each with the material that it has unless a model gives it another.
class Mesh final : public Asset {
public:
    static constexpr const char* FOLDER = "models";

    /// All of models/NAME.glb as one rigid mesh.
    static std::unique_ptr<Mesh> Load(const std::string& name);
    explicit Mesh(Geometry geometry);
    /// `fileMaterials` are those of the file that `shape` came from.
    Mesh(MeshData shape, std::span<const gltf::Material> fileMaterials);

    const MeshData& Shape() const { return _shape; }
    const Ref<Material>& MaterialOf(size_t part) const { return _materials.at(part); }

    /// Whether it has, or may yet get, coarser details to draw when it is small.
    bool CanBeSimplified() const { return _simplifiable; }
    /// The triangles of a part to draw where a stray of `tolerance`, as a share of the mesh's largest extent, would
    /// not show. The coarser details are made in the background as soon as the mesh is; the first call that would
    /// take one waits for them if they are not ready, so what is drawn never depends on timing.
    std::span<const std::uint32_t> Triangles(size_t part, float tolerance);

private:
    void TakeCoarserDetails();

    MeshData _shape;
    bool _simplifiable = false;
    std::future<std::vector<std::vector<MeshData::Detail>>> _coarser;  ///< One list for each part, until taken.
    std::vector<Ref<Material>> _materials;
};

/// A mesh's name, or a built-in shape such as `{box: [2, 1, 4], bevel: 0.1}`.
template <>
struct Codec<Ref<Mesh>> {
    static void Read(Ref<Mesh>& value, const Data& data, const ReadContext& context);
};

/// Reads the glTF file at `path` below the asset roots. Throws a `ContentError`.
gltf::File ReadModelFile(const std::string& path);

}  // namespace engine
