#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Makes whatever moves in physics steps look smooth: for the cameras and the drawing it is put between its last two
/// poses, and afterwards exactly back. A move outside a step is a jump and is not smoothed. Internal to the engine.
class StepInterpolation {
public:
    void BeginStep();
    void BeforeMove(Object& object);
    void BeforeTurn(Object& object);
    void Forget(Object& object);

    void Apply(float fraction);
    void Restore();

private:
    struct Motion {
        Ref<Object> object;
        bool moved = false;
        bool turned = false;
        Vec3 fromPosition;
        Vec3 toPosition;
        Quat fromRotation;
        Quat toRotation;
    };

    Motion& MotionOf(Object& object);

    std::vector<Motion> _motions;
};

}  // namespace engine
