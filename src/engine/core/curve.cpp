/*
 * Builds cubic curves from points and evaluates them; Smooth starts from the slopes that Linear
 * sets and blends them at each key.
 */
#include "engine/core/curve.h"

namespace engine {

Curve Curve::Linear(const std::vector<Vec2>& points) {
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (const Vec2 point : points) {
        Key key{point.x, point.y};
        // A point at the same time as the last gets no slope, which avoids a division by zero and
        // makes a step.
        if (!keys.empty() && key.time > keys.back().time) {
            Key& previous = keys.back();
            previous.slopeOut = key.slopeIn = (key.value - previous.value) / (key.time - previous.time);
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (Key& key : curve._keys) {
        // The harmonic mean of the neighbouring slopes keeps each span monotonic.
        const float product = key.slopeIn * key.slopeOut;
        // Slopes 1 and 3 blend to 1.5. The end keys have a zero slope on one side, so they come
        // out level, as do peaks.
        key.slopeIn = key.slopeOut = product > 0 ? 2 * product / (key.slopeIn + key.slopeOut) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that NaN stops here too; the search below would find no key for it.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float bend = span * t * rest * (from.slopeOut * rest - next->slopeIn * t);
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) + bend;
}

}  // namespace engine
