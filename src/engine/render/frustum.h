#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace engine {

/// Contains nothing until `Include` adds a point.
inline constexpr Bounds NO_BOUNDS{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};

inline void Include(Bounds& bounds, Vec3 point) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

inline Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

/// One of the eight.
inline Vec3 Corner(const Bounds& bounds, int index) {
    return glm::mix(bounds.min, bounds.max, glm::bvec3(index & 1, index & 2, index & 4));
}

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true of a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
