#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A function of one number, given by keys with tangents. It is constant outside its keys, and 0 without any.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// `keys` ascend in time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
    /// Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    /// A smooth curve through the points that starts and ends level and doesn't overshoot them.
    static Curve Smooth(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
