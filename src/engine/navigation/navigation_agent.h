#pragma once

#include <vector>

#include "engine/navigation/walk_area.h"

namespace engine {

/// Walks its object to a destination by the shortest way across the scene's `WalkArea`, and turns it to face where
/// it goes. It writes the transform only when it is enabled, given a destination, or on its way. Agents do not give
/// way to each other, so none can be kept from arriving.
class NavigationAgent : public Component {
public:
    static void Describe(Fields<NavigationAgent>& fields);

    /// Sets out for the reachable point nearest to `destination`. False, and no walk, when the agent is disabled or
    /// either end is far from the mesh.
    bool SetDestination(Vec3 destination);
    /// From setting out until it has arrived.
    bool HasPath() const { return !_corners.empty(); }
    /// Along the way; right at once after `SetDestination`, and at most `stoppingDistance` on arrival.
    float RemainingDistance() const;
    /// Exactly zero when it stands.
    Vec3 Velocity() const { return _velocity; }

    /// Stands still and keeps its way, until `Resume`.
    void Stop() { _stopped = true; }
    void Resume() { _stopped = false; }

    float speed = 3.5f;
    float acceleration = 12.0f;  ///< Also how hard it brakes.
    float turnSpeed = 540.0f;    ///< In degrees a second.
    float stoppingDistance = 0.0f;

private:
    void Enabled() override;
    void Disabled() override { Halt(); }
    void Update() override;

    const WalkMesh* Mesh();
    void Halt();
    Vec3 Advanced(Vec3 position, float distance);

    Ref<WalkArea> _area;
    std::vector<Vec3> _corners;  ///< The next is the last.
    Vec3 _velocity;
    float _pace = 0.0f;
    bool _stopped = false;
};

}  // namespace engine
