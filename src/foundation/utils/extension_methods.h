#pragma once

#include "engine/core/math.h"

class ExtensionMethods {
public:
    /// Takes `value` from the first range to the second, and keeps it inside that, whichever way round it is given.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        const float mapped = (value - from1) / (to1 - from1) * (to2 - from2) + from2;
        return engine::Clamp(mapped, std::min(from2, to2), std::max(from2, to2));
    }
};

class VectorExtensions {
public:
    static engine::Vec3 SetX(engine::Vec3 origin, float x) { return {x, origin.y, origin.z}; }
    static engine::Vec3 SetY(engine::Vec3 origin, float y) { return {origin.x, y, origin.z}; }
};
