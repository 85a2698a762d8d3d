#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class Application;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

/// Whether a search sees triggers as well as solid colliders.
enum class Triggers { Include, Ignore };

/// Questions about the colliders of all loaded scenes. They see the world as it is now, with whatever was created,
/// moved or disabled since the last step.
class Physics {
public:
    static Vec3 Gravity();

    /// The nearest collider on these layers. The ray does not see one that it starts inside.
    static std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                         Triggers triggers = Triggers::Include);
    /// The colliders on these layers that reach into a shape, oldest first.
    static std::vector<Ref<Collider>> Overlapping(const Shape& shape, LayerMask layers,
                                                  Triggers triggers = Triggers::Include);
};

void InstallPhysics(Application& application);

}  // namespace engine
