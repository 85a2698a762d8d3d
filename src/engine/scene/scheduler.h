#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// Owns the running routines and resumes them, oldest first. Internal to the engine.
class Scheduler {
public:
    enum class Moment { AfterUpdate, AfterPhysicsStep, EndOfFrame };

    static Scheduler& Current();

    /// The handle exists before the routine runs, so that it can be stopped during its first step.
    RoutineHandle Add(Routine routine, Lifetime owner);
    static void RunFirstStep(const RoutineHandle& handle);

    void Resume(Moment moment);
    /// Frees the routines that have ended or lost their owner.
    void Sweep();
    void StopAll();

private:
    std::vector<std::shared_ptr<detail::Fiber>> _fibers;
};

}  // namespace engine
