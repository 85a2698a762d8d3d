#include "player/input/finger_trail.h"

#include <algorithm>

void FingerTrail::Add(double time, float x, double span) {
    _samples.push_back({time, x});
    // The last sample at or before the start of the span stays, for where the finger was in between.
    while (_samples.size() > 2 && _samples[1].time <= time - span) _samples.pop_front();
}

float FingerTrail::TravelOver(double span) const {
    if (_samples.empty()) return 0;
    const double from = _samples.back().time - span;
    const auto after = std::ranges::find_if(_samples, [from](const Sample& sample) { return sample.time > from; });
    if (after == _samples.end()) return 0;
    float startX = _samples.front().x;
    if (after != _samples.begin()) {
        const Sample& before = *std::prev(after);
        const double share = (from - before.time) / (after->time - before.time);
        startX = before.x + static_cast<float>(share) * (after->x - before.x);
    }
    return _samples.back().x - startX;
}
