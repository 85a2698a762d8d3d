#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

struct btDbvtNode;

namespace engine::physics {

struct Proxy;

/// Finds the colliders that may reach into a box or lie on a line, without looking at the others.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    Leaf Insert(Proxy& proxy, Vec3 center, Vec3 extents);
    void Move(Leaf leaf, Vec3 center, Vec3 extents);
    void Remove(Leaf leaf);

    /// Both replace the contents of `found`.
    void FindInBox(Vec3 center, Vec3 extents, std::vector<Proxy*>& found) const;
    void FindOnLine(Vec3 from, Vec3 to, std::vector<Proxy*>& found) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine::physics
