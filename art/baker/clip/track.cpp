/*
 * Interpolates a control between its keys. Add gathers the keys and Close settles what happens
 * before the first and after the last. At comes after both, since it counts on at least one key
 * and on keys in order of time.
 */
#include "baker/clip/track.h"

#include <algorithm>

namespace baker {
namespace {

float Eased(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left * left;
        // At t = 0.5 this gives 1.0875, past the target, and it returns to 1 at the end.
        case Ease::Back: return 1 - left * left * ((OVERSHOOT + 1) * left - OVERSHOOT);
        default: return t;
    }
}

float Hermite(float from, float fromSlope, float to, float toSlope, float t) {
    return glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (fromSlope * (1 - t) - toSlope * t);
}

}  // namespace

void Track::Close(const Numbers& rest, bool loops) {
    _loops = loops;
    if (_keys.empty() || (!loops && _keys.front().time > 0)) _keys.insert(_keys.begin(), {0, rest, Ease::Smooth});
    if (!loops) return;

    // With a copy of the cycle on either side, its ends need no special case.
    std::vector<Key> cycles;
    // Keys at 0.2 and 0.8 also land at -0.2 and 1.2, so time 0.9 falls between 0.8 and 1.2.
    for (float shift : {-1.0f, 0.0f, 1.0f}) {
        for (const Key& key : _keys) cycles.push_back({key.time + shift, key.value, key.ease});
    }
    _keys = std::move(cycles);
}

Numbers Track::At(float time) const {
    if (_loops) time = glm::fract(time);
    const auto next = size_t(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    if (next == 0) return _keys.front().value;
    if (next == _keys.size()) return _keys.back().value;

    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    Numbers value;
    for (size_t i = 0; i < value.size(); ++i) {
        // The key being approached chooses the ease. Slopes are per unit of time, so the span
        // scales them to t, which runs from 0 to 1.
        value[i] = to.ease == Ease::Smooth
                       ? Hermite(from.value[i], Slope(next - 1, i) * span, to.value[i], Slope(next, i) * span, t)
                       : glm::mix(from.value[i], to.value[i], Eased(to.ease, t));
    }
    return value;
}

float Track::Slope(size_t key, size_t number) const {
    if (key == 0 || key + 1 == _keys.size()) return 0;
    const auto rate = [&](const Key& from, const Key& to) {
        return (to.value[number] - from.value[number]) / (to.time - from.time);
    };
    const float before = rate(_keys[key - 1], _keys[key]);
    const float after = rate(_keys[key], _keys[key + 1]);
    if (_keys[key].ease == Ease::Linear) return before;
    if (_keys[key + 1].ease == Ease::Linear) return after;
    // Flat at a peak or dip, or the curve would swing past the key.
    if (_keys[key].ease != Ease::Smooth || before * after <= 0) return 0;
    // The harmonic mean leans to the gentler side, which prevents overshoot: rates of 1 and 3 give
    // 1.5.
    return 2 * before * after / (before + after);
}

}  // namespace baker
