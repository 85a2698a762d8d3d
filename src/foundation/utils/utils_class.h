#pragma once

#include "engine/core/math.h"

namespace Shimrea::Utils {

class UtilsClass {
public:
    /// Not clamped: a value outside the first range ends up outside the second.
    static float Remap(float val, float in1, float in2, float out1, float out2) {
        return out1 + (val - in1) * (out2 - out1) / (in2 - in1);
    }
    /// The heading in degrees, in [0, 360): forward is 0 and right is 90.
    static float GetAngleFromVectorFloat(engine::Vec3 dir);
    static bool IsPointerOverUI();
    /// Jolts the main camera by `intensity` on every frame of `timer` real seconds. The last jolt is not taken back.
    static void ShakeCamera(float intensity, float timer);
};

}  // namespace Shimrea::Utils
