#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/step_interpolation.h"

namespace engine {

/// Runs the callbacks of all components in their order, and carries out destruction. Internal to the engine.
///
/// The lists here hold plain pointers. That is safe because the destroyed are only freed by `FreeDestroyed`, between
/// frames, which first strikes them off every list.
class World {
public:
    static World& Current();

    /// Runs `Created`, then `Enabled`, on the components of objects that have just become active.
    static void Activate(std::vector<Component*>& components);
    static void Deactivate(const std::vector<Component*>& components);
    /// Puts a component that has just been enabled in line for its first frame and its ticks.
    void Enlist(Component& component);

    void RunFirstFrames();
    void RunPhysicsSteps() { Run(_physicsSteps); }
    void RunUpdates() { Run(_updates); }
    void RunLateUpdates() { Run(_lateUpdates); }

    void DestroyLater(Object& object);
    void RemoveLater(Component& component) { _doomedComponents.push_back(&component); }
    /// All stay addressable until every one of them has had its callbacks.
    void DestroyNow(std::vector<Object*> objects);
    void DestroyDoomed();
    /// Takes over an unloaded scene, whose objects point at it until they are freed.
    void Bury(std::unique_ptr<Referable> dead) { _graveyard.push_back(std::move(dead)); }
    void FreeDestroyed();

    StepInterpolation& Interpolation() { return _interpolation; }

private:
    /// The components that want one of the recurring callbacks, by execution order and then by arrival.
    struct TickList {
        Component::Tick tick;
        void (Component::*callback)();
        std::vector<Component*> members;
        std::vector<Component*> arrivals;
    };

    void Run(TickList& list);
    static void Tidy(TickList& list);
    void RemoveNow(Component& component);
    static std::vector<Component*> MarkDying(const std::vector<Object*>& objects);
    static void MarkDying(Object& object, std::vector<Component*>& components);
    static void Expire(Object& object);

    std::vector<Component*> _awaitingFirstFrame;
    TickList _physicsSteps{Component::PHYSICS_STEP, &Component::PhysicsStep};
    TickList _updates{Component::UPDATE, &Component::Update};
    TickList _lateUpdates{Component::LATE_UPDATE, &Component::LateUpdate};

    std::vector<Object*> _doomedObjects;
    std::vector<Component*> _doomedComponents;
    std::vector<std::unique_ptr<Referable>> _graveyard;
    StepInterpolation _interpolation;
};

}  // namespace engine
