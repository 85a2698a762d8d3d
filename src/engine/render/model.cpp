/*
 * Places a mesh in the world for the renderer and keeps the result until the pose or the colour
 * changes. Fresh vertices take two steps: `TakePoseIfStale` compares stamps and reads the scene,
 * then `PoseAndColor` works from what was read, which lets `PoseAll` run the second step in
 * parallel. Material slots override the mesh's own materials part by part. Models whose visibility
 * event was asked for are tested against the cameras in `UpdateVisibility`.
 */
#include "engine/render/model.h"

#include "engine/core/parallel.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

PerRun<ActiveList<Model>> watchedModels;
PerRun<std::vector<Model*>> staleModels;  ///< Kept to save allocating it for every pass.

bool AnySees(std::span<const Sight> sights, const Model& model) {
    if (!model.IsActiveAndEnabled() || !model.GetMesh()) return false;
    const Bounds bounds = model.WorldBounds();
    return std::ranges::any_of(sights,
                               [&](const Sight& sight) { return sight.Sees(model.Owner().GetLayer(), bounds); });
}

std::vector<Sight> AllSights() {
    std::vector<Sight> sights;
    for (const Camera* camera : Camera::InDrawingOrder()) sights.emplace_back(*camera);
    return sights;
}

}  // namespace

void Codec<MaterialSlots>::Read(MaterialSlots& value, const Data& data, const ReadContext& context) {
    if (data.IsList()) return Codec<std::vector<Ref<Material>>>::Read(value.slots, data, context);
    value.slots = {Decode<Ref<Material>>(data, context)};
}

void Model::Describe(Fields<Model>& fields) {
    fields.Add("mesh", &Model::_mesh)
        .Add("material", &Model::_materials)
        .Add("color", &Model::_color)
        .Add("castShadows", &Model::_castShadows)
        .Add("receiveShadows", &Model::_receiveShadows);
}

ActiveList<Model>& Model::All() {
    static PerRun<ActiveList<Model>> all;
    return *all;
}

void Model::Enabled() {
    All().Add(*this);
    if (_watched) watchedModels->Add(*this);
}

void Model::Disabled() {
    All().Remove(*this);
    if (_watched) watchedModels->Remove(*this);
    // Comes last, so that a listener that hears false finds the model already off both lists.
    SetSeen(false);
}

void Model::SetMesh(Ref<Mesh> mesh) {
    _mesh = std::move(mesh);
    // The stamps follow the object's pose, not its mesh, so -1 forces both caches to be made
    // again.
    _boundsStamp = _verticesStamp = -1;
}

// With two parts and the slots {A, none, none}, slot 0 gives A, slot 1 the mesh's material, and
// slot 2 an empty reference, as no part stands behind it. Slot 3 goes on to `MaterialOf`, which
// throws.
const Ref<Material>& Model::SlotAt(size_t slot) const {
    const auto& slots = _materials.slots;
    return slot < slots.size() && (slots[slot] || slot >= PartCount()) ? slots[slot] : _mesh->MaterialOf(slot);
}

std::vector<Ref<Material>> Model::Materials() const {
    std::vector<Ref<Material>> materials(std::max(_materials.slots.size(), PartCount()));
    for (size_t slot = 0; slot < materials.size(); ++slot) materials[slot] = SlotAt(slot);
    return materials;
}

void Model::SetMaterials(std::vector<Ref<Material>> materials) {
    _materials.slots = std::move(materials);
    // A copy from `OwnMaterial` lives as long as some slot shows it. The new slots must be in
    // place first, since they decide which copies go.
    std::erase_if(_ownMaterials, [&](const auto& own) {
        return std::ranges::none_of(_materials.slots, [&](const Ref<Material>& slot) { return slot == own.get(); });
    });
}

void Model::SetMaterial(Ref<Material> material) {
    auto materials = _materials.slots;
    materials.resize(std::max<size_t>(materials.size(), 1));
    materials[0] = std::move(material);
    SetMaterials(std::move(materials));
}

Ref<Material> Model::OwnMaterial(size_t slot) {
    const Material& current = *SlotAt(slot);
    if (std::ranges::none_of(_ownMaterials, [&](const auto& own) { return own.get() == &current; })) {
        // Slots added before this one stay empty and keep showing the mesh's materials. `current`
        // refers to the material and not to its slot, so the resize can't invalidate it.
        _materials.slots.resize(std::max(_materials.slots.size(), slot + 1));
        _materials.slots[slot] = _ownMaterials.emplace_back(current.Copy()).get();
    }
    return _materials.slots[slot];
}

std::vector<Ref<Material>> Model::OwnMaterials() {
    std::vector<Ref<Material>> materials = Materials();
    for (size_t slot = 0; slot < materials.size(); ++slot) materials[slot] = OwnMaterial(slot);
    return materials;
}

Bounds Model::WorldBounds() const {
    const std::int64_t stamp = Owner().PoseVersion();
    // Stores the new stamp and tests the old one in a single step, so an object that stays put
    // costs one comparison.
    if (std::exchange(_boundsStamp, stamp) != stamp) {
        _bounds = (_mesh ? _mesh->Shape().bounds : Bounds()).Transformed(Owner().WorldMatrix());
    }
    return _bounds;
}

bool Model::IsVisible() const {
    return AnySees(AllSights(), *this);
}

Event<bool>& Model::OnVisibilityChanged() {
    // An inactive model is only marked here; `Enabled` puts it on the list later.
    if (!std::exchange(_watched, true) && IsActiveAndEnabled()) watchedModels->Add(*this);
    return _onVisibilityChanged;
}

void Model::UpdateVisibility() {
    if (watchedModels->Count() == 0) return;
    const std::vector<Sight> sights = AllSights();
    watchedModels->ForEach([&](Model& model) { model.SetSeen(AnySees(sights, model)); });
}

void Model::SetSeen(bool seen) {
    if (std::exchange(_seen, seen) != seen) _onVisibilityChanged(seen);
}

void Model::TakePose() {
    _poseMatrix = Owner().WorldMatrix();
}

void Model::Pose(std::vector<Vertex>& vertices) const {
    vertices = _mesh->Shape().vertices;
    TransformVertices(vertices, _poseMatrix);
}

bool Model::TakePoseIfStale() {
    const std::int64_t stamp = PoseStamp();
    if (stamp == _verticesStamp && _color == _verticesColor) return false;
    // From here on the vertices count as fresh, so a caller that gets true must run `PoseAndColor`
    // before anything reads them.
    _verticesStamp = stamp;
    _verticesColor = _color;
    TakePose();
    // Posing may run on another thread; memory taken there would stay with that thread's heap.
    _vertices.reserve(_mesh->Shape().vertices.size());
    return true;
}

void Model::PoseAndColor() {
    // Starts again from the mesh's own colours, so the tint below never builds up over several
    // calls.
    Pose(_vertices);
    if (_color == WHITE) return;
    for (Vertex& vertex : _vertices) {
        // Adding 0.5 makes the cut to a whole number round: 101 at half brightness is 50.5 and
        // becomes 51. The clamp holds 200 doubled at 255, the most a byte can take.
        vertex.color = glm::clamp(Vec4(vertex.color) * _color.ToVec4() + 0.5f, 0.f, 255.f);
    }
}

std::span<const Vertex> Model::WorldVertices() {
    if (TakePoseIfStale()) PoseAndColor();
    return _vertices;
}

void Model::PoseAll(std::span<Model* const> models) {
    std::vector<Model*>& stale = *staleModels;
    stale.clear();
    for (Model* model : models) {
        // Reads the scene on the calling thread. The first look records the stamp, so a model
        // listed twice is not stale again and no two threads pose it.
        if (model->_mesh && model->TakePoseIfStale()) stale.push_back(model);
    }
    ParallelFor(stale.size(), 1, [&stale](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) stale[i]->PoseAndColor();
    });
}

void PrepareStaticBatches(const Object& root) {
    if (!Graphics::GetWindow()) return;
    for (const Ref<Model>& model : root.GetAllInChildren<Model>()) {
        // Called to fill the cached vertices, not for the span it returns. Posing reads the mesh,
        // hence the test.
        if (model->GetMesh()) model->WorldVertices();
    }
}

}  // namespace engine
