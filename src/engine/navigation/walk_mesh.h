#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/type_info.h"
#include "engine/physics/shape.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// Who has to fit where a walk mesh leads.
struct WalkerSize {
    static void Describe(Fields<WalkerSize>& fields);

    float radius = 0.35f;
    float height = 1.8f;
    float climb = 0.25f;     ///< The highest step.
    float slope = 45.0f;     ///< The steepest ground, in degrees.
    float cellSize = 0.15f;  ///< The ground is sampled this finely; the time to build grows with its inverse square.
};

/// The ground that a walker can reach among some shapes, and the ways across it.
class WalkMesh {
public:
    /// The tops of `solids` can be walked on and their sides are in the way; `obstacles` are only in the way.
    /// Round shapes count as the boxes around them.
    WalkMesh(std::vector<Shape> solids, const std::vector<Shape>& obstacles, const WalkerSize& walker);
    ~WalkMesh();

    /// The nearest place to stand, if there is one within a few metres.
    std::optional<Vec3> Nearest(Vec3 point) const;
    /// The corners of the shortest way, both ends included. It ends as near as it can get to a goal that is out of
    /// reach, and is empty when either end is far from the mesh.
    std::vector<Vec3> FindWay(Vec3 from, Vec3 to) const;

private:
    struct Spot;
    std::optional<Spot> Locate(Vec3 point) const;
    Vec3 OnTheGround(Vec3 point) const;

    std::vector<Shape> _solids;
    WalkerSize _walker;
    std::unique_ptr<dtNavMesh> _mesh;  ///< Null when nothing can be walked on.
    std::unique_ptr<dtNavMeshQuery> _query;
};

}  // namespace engine
