#pragma once

#include <vector>

#include "engine/physics/contact_tracker.h"

namespace engine {
class Joint;
}

namespace engine::physics {

/// The one physical world, shared by all loaded scenes. Components enter it while they are enabled.
class World {
public:
    static World& Current();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// To be called before the solver's copy of the body goes; the joints are made again in the next step.
    void ReleaseJointsOf(const Body& body);

    /// Simulates, moves the objects and reports the contacts.
    void Step(float seconds);

    const PhysicsSettings& settings = *Assets::Load<PhysicsSettings>("physics");
    Solver solver;
    ColliderIndex colliders{settings};
    std::vector<Touch> touches;  ///< Made by sliding bodies during this step.

private:
    void PlaceScenery();
    void PublishBodies();

    std::vector<Body*> _bodies;
    std::vector<Joint*> _joints;
    ContactTracker _contacts;
};

}  // namespace engine::physics
