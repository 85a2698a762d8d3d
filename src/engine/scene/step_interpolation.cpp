/*
 * Shifts objects between the start and end pose of the latest physics step, then puts them back.
 * BeforeMove and BeforeTurn must run before the pose changes, as they record where it was; an
 * object finds its record through _stepMotion, an index into _motions or -1. Apply saves the true
 * pose for Restore, which has to follow before anything else moves the object.
 */
#include "engine/scene/step_interpolation.h"

#include "engine/core/time.h"

namespace engine {

void StepInterpolation::BeginStep() {
    // The indices have to go before the list is cleared, or an object would point into the next
    // step's records.
    for (const Motion& motion : _motions) {
        if (motion.object) motion.object->_stepMotion = -1;
    }
    _motions.clear();
}

void StepInterpolation::BeforeMove(Object& object) {
    if (!object.IsAlive()) return;
    Motion& motion = MotionOf(object);
    // Only the first move in a step sets the start; one outside a step clears the flag, and with
    // it the smoothing.
    if (!motion.moved) motion.fromPosition = object._localPosition;
    motion.moved = Time::InPhysicsStep();
}

void StepInterpolation::BeforeTurn(Object& object) {
    if (!object.IsAlive()) return;
    Motion& motion = MotionOf(object);
    if (!motion.turned) motion.fromRotation = object._localRotation;
    motion.turned = Time::InPhysicsStep();
}

void StepInterpolation::Forget(Object& object) {
    if (object._stepMotion < 0) return;
    Motion& motion = MotionOf(object);
    motion.moved = motion.turned = false;
}

void StepInterpolation::Apply(float fraction) {
    for (Motion& motion : _motions) {
        Object* object = motion.object.Get();
        if (!object) continue;
        motion.toPosition = object->_localPosition;
        motion.toRotation = object->_localRotation;
        // From x = 2 to x = 4, a fraction of 0.25 shows x = 2.5.
        if (motion.moved) object->_localPosition = Lerp(motion.fromPosition, motion.toPosition, fraction);
        if (motion.turned) object->_localRotation = Lerp(motion.fromRotation, motion.toRotation, fraction);
        object->MarkPoseStale();
    }
}

void StepInterpolation::Restore() {
    for (const Motion& motion : _motions) {
        Object* object = motion.object.Get();
        if (!object) continue;
        if (motion.moved) object->_localPosition = motion.toPosition;
        if (motion.turned) object->_localRotation = motion.toRotation;
        object->MarkPoseStale();
    }
}

StepInterpolation::Motion& StepInterpolation::MotionOf(Object& object) {
    if (object._stepMotion < 0) {
        object._stepMotion = static_cast<int>(_motions.size());
        _motions.push_back({.object = object});
    }
    return _motions[object._stepMotion];
}

}  // namespace engine
