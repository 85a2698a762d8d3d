/*
 * Moves a position between 0 and 1 and back in real time, and offers the needle, angle and
 * blinking helpers that go with it.
 */
#include "runner/battle/sweep.h"

using namespace engine;

namespace {

constexpr int BLINK_STEPS = 6;
constexpr float BLINK_STEP_SECONDS = 0.1f;

}  // namespace

void Sweep::Advance(float speed) {
    // Turns are decided before moving: 0.95 plus a step of 0.1 stops at 1, and the next call goes
    // left.
    if (_position >= 1) {
        _arrowState = ArrowState::Left;
    } else if (_position <= 0 || _arrowState == ArrowState::None) {
        _arrowState = ArrowState::Right;
    }
    const float step = Time::RealDelta() * speed;
    _position = Clamp01(_position + (_arrowState == ArrowState::Right ? step : -step));
}

void Sweep::Swing(Object& needle, float bound, float speed) {
    // Position 0 shows the full bound, 0.5 shows zero and 1 the opposite bound.
    needle.SetLocalEuler({0, 0, Lerp(bound, -bound, _position)});
    Advance(speed);
}

float DialAngle(const Object& object) {
    return DeltaAngle(0, object.LocalEuler().z);
}

std::vector<float> DialAngles(const std::vector<Ref<Object>>& markers) {
    std::vector<float> angles;
    angles.reserve(markers.size());
    for (const auto& marker : markers) angles.push_back(DialAngle(*marker));
    return angles;
}

Routine BlinkSector(std::function<void(bool lit)> show) {
    for (int step = 0; step < BLINK_STEPS; ++step) {
        co_await RealSeconds{BLINK_STEP_SECONDS};
        show(step % 2 == 0);
    }
}
