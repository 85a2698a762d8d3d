/*
 * Runs the physical world in fixed order: scenery and bodies are made ready for the solver, it
 * simulates, the results go to the objects, and contacts are worked out and reported last. Bodies
 * and joints are held by plain pointer, so they must be removed before they go.
 */
#include "engine/physics/world.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/joint.h"

namespace engine::physics {

World& World::Current() {
    static PerRun<World> world;
    return *world;
}

void World::Add(Body& body) {
    _bodies.push_back(&body);
}

void World::Remove(Body& body) {
    ReleaseJointsOf(body);
    std::erase(_bodies, &body);
}

void World::Add(Joint& joint) {
    _joints.push_back(&joint);
}
void World::Remove(Joint& joint) {
    std::erase(_joints, &joint);
}

void World::ReleaseJointsOf(const Body& body) {
    for (Joint* joint : _joints) joint->ReleaseFrom(body);
}

void World::Step(float seconds) {
    colliders.Refresh();
    PlaceScenery();
    _contacts.CarryRiders();
    touches.clear();
    for (Body* body : _bodies) body->ResolveMove(*this, seconds);
    for (Body* body : _bodies) body->Prepare(*this, seconds);
    for (Joint* joint : _joints) joint->Prepare();

    // With every body asleep the solver is skipped, but the stages after it still run, as contacts
    // can change without it.
    if (std::ranges::any_of(_bodies, &Body::IsAwake)) solver.Step(seconds);

    for (Body* body : _bodies) body->Collect(*this);
    PublishBodies();
    // Publishing has moved objects since the first refresh, and the contacts must be found at the
    // new places.
    colliders.Refresh();
    _contacts.Update(colliders, touches);
    colliders.FinishStep();
    _contacts.Report();
}

/// Tells the solver about the colliders that belong to no body.
void World::PlaceScenery() {
    for (Proxy* proxy : colliders.Changed()) {
        // A trigger is not solid, and a collider with a body must not also stand in the solver as
        // scenery.
        if (proxy->trigger || proxy->body != nullptr) {
            proxy->solid.reset();
            continue;
        }
        BodyRecipe recipe{.pose = {proxy->shape.center, proxy->shape.rotation}, .parts = {colliders.PartOf(*proxy)}};
        // A collider that only moved keeps its solver body; a new one is made when its make-up
        // differs.
        if (proxy->solid && proxy->solid->Fits(recipe)) {
            proxy->solid->SetPose(recipe.pose);
        } else {
            proxy->solid = std::make_unique<SolverBody>(solver, std::move(recipe));
        }
    }
}

/// Parents first, since moving one drags the bodies below it along.
void World::PublishBodies() {
    std::vector<std::pair<int, Body*>> byDepth;
    for (Body* body : _bodies) {
        if (body->IsDynamic()) byDepth.emplace_back(body->Depth(), body);
    }
    // Sorting by depth alone leaves bodies of equal depth in the order they were added, not in
    // that of their addresses.
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, Body*>::first);
    for (const auto& entry : byDepth) entry.second->Publish();
    for (Body* body : _bodies) body->FinishStep();
}

}  // namespace engine::physics
