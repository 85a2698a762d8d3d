#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

/// One material, or a list with one for each part of the mesh. A part without one keeps the mesh's.
struct MaterialSlots {
    std::vector<Ref<Material>> slots;
};

template <>
struct Codec<MaterialSlots> {
    static void Read(MaterialSlots& value, const Data& data, const ReadContext& context);
};

/// Shows a mesh. Disable it to hide it. Models that share a material are drawn together, whatever their meshes and
/// colours, and one that stays in place costs no further transforming.
class Model : public Component, public Embeddable {
public:
    static void Describe(Fields<Model>& fields);
    static ActiveList<Model>& All();

    const Ref<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh);
    /// Multiplies the mesh's vertex colours.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// The materials in use, at least one for each part. Unless they were made its own, others share them.
    std::vector<Ref<Material>> Materials() const;
    void SetMaterials(std::vector<Ref<Material>> materials);
    /// Replaces the first.
    void SetMaterial(Ref<Material> material);
    /// Replaces a shared material by a copy that only this model shows, once, and returns it. The copy lasts until the
    /// model is destroyed or given other materials. Throws when there is no such slot.
    Ref<Material> OwnMaterial(size_t slot = 0);
    std::vector<Ref<Material>> OwnMaterials();

    bool CastsShadows() const { return _castShadows; }
    bool ReceivesShadows() const { return _receiveShadows; }
    void SetCastsShadows(bool casts) { _castShadows = casts; }
    void SetReceivesShadows(bool receives) { _receiveShadows = receives; }

    virtual Bounds WorldBounds() const;
    /// Whether any camera has it in view now, drawn or not.
    bool IsVisible() const;
    /// Raised with true when the model comes into any camera's view and with false when it leaves them all or is
    /// disabled. Asking for this event starts the watching, which begins as "not visible".
    Event<bool>& OnVisibilityChanged();

    // For the renderer.
    static void UpdateVisibility();
    size_t PartCount() const { return _mesh ? _mesh->Shape().parts.size() : 0; }
    const Material& DrawnMaterial(size_t part) const { return *SlotAt(part); }
    std::span<const Vertex> WorldVertices();
    /// Brings the world vertices of all these models up to date at once, spreading the work over the cores.
    static void PoseAll(std::span<Model* const> models);
    bool IsMirrored() const { return glm::determinant(glm::mat3(Owner().WorldMatrix())) < 0; }

protected:
    void Enabled() override;
    void Disabled() override;
    /// Changes whenever `Pose` would give another result.
    virtual std::int64_t PoseStamp() const { return Owner().PoseVersion(); }
    /// Reads from the scene what `Pose` needs.
    virtual void TakePose();
    /// Fills `vertices` with the mesh as it stands in the world, from what `TakePose` read and the model's own state
    /// alone: other models pose on other threads at the same time.
    virtual void Pose(std::vector<Vertex>& vertices) const;
    /// The object's world matrix, as `TakePose` read it.
    const Mat4& PoseMatrix() const { return _poseMatrix; }

private:
    const Ref<Material>& SlotAt(size_t slot) const;
    void SetSeen(bool seen);
    /// Whether the world vertices are out of date; if so, takes the pose to bring them up to date with.
    bool TakePoseIfStale();
    void PoseAndColor();

    Ref<Mesh> _mesh;
    MaterialSlots _materials;
    Color _color;
    bool _castShadows = true;
    bool _receiveShadows = true;

    std::vector<std::unique_ptr<Material>> _ownMaterials;
    Event<bool> _onVisibilityChanged;
    bool _watched = false;
    bool _seen = false;

    mutable Bounds _bounds;
    mutable std::int64_t _boundsStamp = -1;
    Mat4 _poseMatrix{1};
    std::vector<Vertex> _vertices;
    std::int64_t _verticesStamp = -1;
    Color _verticesColor;
};

/// Moves the vertices of the models below `root` into the world now, so that the frame in which they come into view
/// doesn't have to. Does nothing while no frames are drawn.
void PrepareStaticBatches(const Object& root);

}  // namespace engine
