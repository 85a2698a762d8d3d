/*
 * Bends a mesh on the processor by blend shapes and bones. `TakePose` captures one matrix for each
 * inverse bind; `Pose` then applies the blend weights to the vertices, followed by those matrices,
 * or by the model's pose matrix alone when the mesh has no influences. The pose stamp is the count
 * of drawn frames, so a pose counts for one frame.
 */
#include "engine/render/skinned_model.h"

#include "engine/render/graphics.h"

namespace engine {
namespace {

/// How far a pose may reach beyond the mesh at rest, as a share of its diagonal.
constexpr float POSE_REACH = 0.6f;
constexpr int MOST_BLEND_SHAPES = 64;

}  // namespace

void SkinnedModel::Describe(Fields<SkinnedModel>& fields) {
    fields.Base<Model>()
        .Add("bones", &SkinnedModel::_bones)
        .Add("weights", &SkinnedModel::_weights)
        .Add("updateWhenOffscreen", &SkinnedModel::_updateWhenOffscreen);
}

int SkinnedModel::BlendShapeCount() const {
    return GetMesh() ? static_cast<int>(GetMesh()->Shape().blendShapes.size()) : 0;
}

float SkinnedModel::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(_weights) ? _weights[index] : 0;
}

void SkinnedModel::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= MOST_BLEND_SHAPES) return;
    // Weights skipped over become 0: setting index 5 on an empty list leaves six entries, the
    // first five at 0.
    _weights.resize(std::max<size_t>(_weights.size(), index + 1));
    _weights[index] = weight;
}

Bounds SkinnedModel::WorldBounds() const {
    Bounds bounds = Model::WorldBounds();
    // Measured before the bones widen the box, so distant bones don't inflate the margin. A
    // diagonal of 2 gives 1.2.
    const float reach = glm::length(bounds.Size()) * POSE_REACH;
    if (_updateWhenOffscreen) {
        for (const Ref<Object>& bone : _bones) {
            if (bone) Include(bounds, bone->Position());
        }
    }
    return Grown(bounds, reach);
}

std::int64_t SkinnedModel::PoseStamp() const {
    return Graphics::FramesDrawn();
}

void SkinnedModel::TakePose() {
    Model::TakePose();
    const MeshData& shape = GetMesh()->Shape();
    // An empty or absent bone keeps the owner's matrix, so its vertices follow the object.
    _boneMatrices.assign(shape.inverseBinds.size(), Owner().WorldMatrix());
    for (size_t i = 0; i < std::min(_boneMatrices.size(), _bones.size()); ++i) {
        if (_bones[i]) _boneMatrices[i] = _bones[i]->WorldMatrix() * shape.inverseBinds[i];
    }
}

void SkinnedModel::Pose(std::vector<Vertex>& vertices) const {
    const MeshData& shape = GetMesh()->Shape();
    shape.Blend(_weights, vertices);
    if (shape.influences.empty()) return TransformVertices(vertices, PoseMatrix());
    SkinVertices(vertices, shape.influences, _boneMatrices);
}

}  // namespace engine
