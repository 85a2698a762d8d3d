#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/walk_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Where the agents of its scene can walk. The mesh is built when the scene starts, from the solid colliders below
/// its object that have no rigid body, and from the boxes it lists.
class WalkArea : public Component {
public:
    static void Describe(Fields<WalkArea>& fields);
    /// The first one in the scene of `walker`, if any.
    static Ref<WalkArea> Around(const Component& walker);

    const WalkMesh& Mesh();
    /// Takes in what has been built or cleared away since. Walks under way keep their way.
    void Rebuild() { _mesh.reset(); }

private:
    /// In the space of the area's object.
    struct Box {
        static void Describe(Fields<Box>& fields);
        Vec3 center;
        Vec3 size{1.0f};
    };

    void BeforeFirstFrame() override { Mesh(); }
    std::vector<Shape> InWorld(const std::vector<Box>& boxes) const;

    LayerMask _layers = LayerMask::All();
    bool _inactiveToo = false;  ///< Also avoids what is switched off now and may appear later.
    std::vector<Box> _floors;
    std::vector<Box> _obstacles;
    WalkerSize _walker;
    std::unique_ptr<WalkMesh> _mesh;
};

}  // namespace engine
