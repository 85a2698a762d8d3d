/*
 * Gathers the shapes that agents walk on or around and builds a walk mesh from them on first need.
 * Mesh brings the listed boxes into world space through InWorld, adds the colliders that count as
 * scenery, and keeps the result until Rebuild drops it.
 */
#include "engine/navigation/walk_area.h"

#include "engine/physics/collider.h"

namespace engine {

void WalkerSize::Describe(Fields<WalkerSize>& fields) {
    fields.Add("radius", &WalkerSize::radius)
        .Add("height", &WalkerSize::height)
        .Add("climb", &WalkerSize::climb)
        .Add("slope", &WalkerSize::slope)
        .Add("cellSize", &WalkerSize::cellSize);
}

void WalkArea::Box::Describe(Fields<Box>& fields) {
    fields.Add("center", &Box::center).Add("size", &Box::size);
}

void WalkArea::Describe(Fields<WalkArea>& fields) {
    fields.Add("layers", &WalkArea::_layers)
        .Add("inactiveToo", &WalkArea::_inactiveToo)
        .Add("floors", &WalkArea::_floors)
        .Add("obstacles", &WalkArea::_obstacles)
        .Add("walker", &WalkArea::_walker);
}

Ref<WalkArea> WalkArea::Around(const Component& walker) {
    return walker.GetScene()->Root().GetInChildren<WalkArea>();
}

// The reference points into `_mesh`, so it must not be held across a Rebuild.
const WalkMesh& WalkArea::Mesh() {
    if (_mesh) return *_mesh;
    std::vector<Shape> solids = InWorld(_floors);
    for (const auto& collider : GetAllInChildren<Collider>(_inactiveToo ? Inactive::Include : Inactive::Skip)) {
        // The mesh does not follow things that move, so colliders attached to a body are left out,
        // as are triggers.
        const bool isScenery = !collider->IsTrigger() && !collider->AttachedBody();
        if (isScenery && (_inactiveToo || collider->IsEnabled()) && _layers.Contains(collider->Owner().GetLayer())) {
            solids.push_back(collider->WorldShape());
        }
    }
    _mesh = std::make_unique<WalkMesh>(std::move(solids), InWorld(_obstacles), _walker);
    return *_mesh;
}

std::vector<Shape> WalkArea::InWorld(const std::vector<Box>& boxes) const {
    std::vector<Shape> shapes;
    shapes.reserve(boxes.size());
    for (const Box& box : boxes) {
        // A mirrored object has a negative scale, which would turn the half size negative: size 2
        // at scale -3 gives 3.
        shapes.push_back(
            {Owner().ToWorld(box.center), Owner().Rotation(), glm::abs(box.size * Owner().WorldScale()) / 2.0f});
    }
    return shapes;
}

}  // namespace engine
