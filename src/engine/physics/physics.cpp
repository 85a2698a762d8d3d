/*
 * Answers questions about the current world's colliders and hooks the physics into the
 * application's phases. A question refreshes the collider index, asks it for candidates near a
 * line or shape, then tests each by layer, trigger rule and exact shape.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/joint.h"
#include "engine/physics/puppet.h"
#include "engine/physics/spring_bone.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

physics::ColliderIndex& CurrentColliders() {
    physics::ColliderIndex& colliders = physics::World::Current().colliders;
    colliders.Refresh();
    return colliders;
}

bool IsSought(const physics::Proxy& proxy, LayerMask layers, Triggers triggers) {
    return layers.Contains(proxy.layer) && (triggers == Triggers::Include || !proxy.trigger);
}

}  // namespace

Vec3 Physics::Gravity() {
    return physics::World::Current().settings.gravity;
}

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers) {
    // Keeps the far end of the line finite even for an infinite length.
    constexpr float LONGEST_RAY = 1e6f;
    direction = Normalized(direction);
    length = std::min(length, LONGEST_RAY);
    if (direction == Vec3(0.0f) || length <= 0.0f) return {};

    std::optional<RayHit> nearest;
    for (const physics::Proxy* proxy : CurrentColliders().OnLine(origin, origin + direction * length)) {
        if (!IsSought(*proxy, layers, triggers)) continue;
        const auto hit = engine::CastRay(proxy->shape, origin, direction);
        if (!hit || hit->distance > length) continue;
        // Each hit shortens the ray, so farther ones drop out whatever order the candidates come
        // in: distances of 5, 3 and 4 leave 3. The candidates themselves were gathered once, for
        // the full length.
        length = hit->distance;
        nearest = {proxy->collider, origin + direction * length, hit->normal, length};
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::Overlapping(const Shape& shape, LayerMask layers, Triggers triggers) {
    std::vector<physics::Proxy*> near = CurrentColliders().Near(shape);
    // Ids are never used twice, so the result does not depend on the order in which the index
    // finds things.
    std::ranges::sort(near, {}, &physics::Proxy::id);
    std::vector<Ref<Collider>> found;
    for (const physics::Proxy* proxy : near) {
        // A candidate may merely be near. A distance of zero, just touching, still counts.
        if (IsSought(*proxy, layers, triggers) && Separate(shape, proxy->shape).distance <= 0.0f) {
            found.emplace_back(proxy->collider);
        }
    }
    return found;
}

void InstallPhysics(Application& application) {
    application.Register<PhysicsSettings, PhysicsMaterial, BoxCollider, SphereCollider, CapsuleCollider,
                         CharacterCapsule, Rigidbody, Joint, Puppet, SpringBone, SpringCollider>();
    application.On(Phase::Simulation, [] {
        // Puppets set the poses and velocities of their bodies first, so that this same step acts
        // on them.
        Puppet::DriveAll(Time::STEP);
        physics::World::Current().Step(Time::STEP);
    });
    // Here objects stand between their steps, as they will be drawn, so the bones move as smoothly as they do.
    application.On(Phase::Cameras, [] {
        Puppet::ShowAll();
        SpringBone::SwingAll();
    });
}

}  // namespace engine
