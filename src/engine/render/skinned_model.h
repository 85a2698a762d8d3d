#pragma once

#include "engine/render/model.h"

namespace engine {

/// A model whose mesh is bent by bones and blend shapes. Nothing is computed until it is drawn.
class SkinnedModel final : public Model {
public:
    static void Describe(Fields<SkinnedModel>& fields);

    const std::vector<Ref<Object>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Object>> bones) { _bones = std::move(bones); }

    int BlendShapeCount() const;
    /// 100 is the full shape, and weights may go beyond it. A shape that the mesh lacks has no effect.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// Normally the model is taken to stay near its object. With this its bounds follow the bones wherever they go, as
    /// a ragdoll needs, at the price of reading them in every drawn frame.
    void SetUpdateWhenOffscreen(bool update) { _updateWhenOffscreen = update; }
    bool UpdatesWhenOffscreen() const { return _updateWhenOffscreen; }
    Bounds WorldBounds() const override;

private:
    std::int64_t PoseStamp() const override;
    void TakePose() override;
    void Pose(std::vector<Vertex>& vertices) const override;

    std::vector<Ref<Object>> _bones;
    std::vector<float> _weights;
    bool _updateWhenOffscreen = false;
    std::vector<Mat4> _boneMatrices;  ///< Of the pose taken last.
};

}  // namespace engine
