#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider_index.h"

namespace engine::physics {

/// Two colliders found touching.
struct Touch {
    Proxy* first = nullptr;
    Proxy* second = nullptr;
    Separation separation;
};

/// Moves solid colliders as one through the world, in strides too short to pass through anything, pushing them out
/// of whatever they meet. So they stop at walls, run along them and climb ramps, and gain no speed from it.
class Slide {
public:
    /// Dynamic bodies lighter than `yieldingMass` do not block; the solver shoves them aside later.
    Slide(ColliderIndex& index, std::span<Proxy* const> parts, float yieldingMass);

    /// Takes the parts from offset `from` towards offset `to`, both counted from where they are now, and returns the
    /// offset reached. What blocked them is added to `touches`.
    Vec3 Run(Vec3 from, Vec3 to, std::vector<Touch>& touches);

private:
    void FindBlockers(Vec3 from, Vec3 to);
    Vec3 PushOut(Vec3 offset, std::vector<Touch>& touches) const;

    ColliderIndex& _index;
    std::span<Proxy* const> _parts;
    float _yieldingMass;
    float _stride;
    std::vector<Touch> _candidates;
};

}  // namespace engine::physics
