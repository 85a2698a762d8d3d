#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics_settings.h"
#include "engine/physics/proxy.h"

namespace engine::physics {

/// Gap up to which two solids count as touching.
constexpr float CONTACT_REACH = 0.01f;

/// Keeps track of where every enabled collider is, and which have changed since the last step.
class ColliderIndex {
public:
    explicit ColliderIndex(const PhysicsSettings& settings) : _settings(settings) {}

    Proxy& Add(Collider& collider);
    void Remove(Proxy& proxy);

    /// Catches up with the objects. Costs one comparison for each collider that has not changed.
    void Refresh();
    const std::vector<Proxy*>& Changed() const { return _changed; }
    void FinishStep();

    /// Whether layers and kinship let the two meet.
    bool CanMeet(const Proxy& first, const Proxy& second) const;
    SolidPart PartOf(const Proxy& proxy) const;

    /// The colliders that may touch a shape on its way here. The list is good until the next search.
    const std::vector<Proxy*>& Near(const Shape& shape, Vec3 travel = Vec3(0.0f));
    const std::vector<Proxy*>& OnLine(Vec3 from, Vec3 to);

private:
    void Read(Proxy& proxy);
    static void Attach(Proxy& proxy, Body* body);

    const PhysicsSettings& _settings;
    BoundsTree _tree;
    std::vector<std::unique_ptr<Proxy>> _proxies;
    std::vector<Proxy*> _changed;
    std::vector<Proxy*> _found;
    std::uint32_t _lastId = 0;
};

}  // namespace engine::physics
