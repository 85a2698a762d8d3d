#include "player/input/finger_trail.h"

#include <algorithm>
#include <cmath>

namespace {

/// Phones report a moving finger at least this often. The first movement after a rest took this long, unless the
/// frame was longer.
constexpr double REPORT_SECONDS = 1.0 / 60;
/// Seen to move less often than this, the finger stood still in between.
constexpr double REST_SECONDS = 0.05;
/// A finger that moves less than these pixels between two frames is all but still; it may be drifting a pixel at a
/// time.
constexpr float STILL_PIXELS = 3;
/// Two frames further apart than this are no frame rate that a flick is told at, but a frame that stalled.
constexpr double LONGEST_TWO_FRAMES = 0.15;

}  // namespace

void FingerTrail::Add(double time, float x) {
    std::shift_right(_frame.begin(), _frame.end(), 1);
    _frame[0] = {time, x};
    _frames = std::min(_frames + 1, static_cast<int>(_frame.size()));
    _speed = 0;
    if (_frames < 2 || x == _frame[1].x) return;

    _speed = (x - _frame[1].x) / static_cast<float>(MovementSeconds(time, time - _frame[1].time));
    if (std::abs(x - _frame[1].x) < STILL_PIXELS) return;
    std::shift_right(_moved.begin(), _moved.end(), 1);
    _moved[0] = time;
    _moves = std::min(_moves + 1, static_cast<int>(_moved.size()));
}

// A frame that sees the finger move may come soon after the report or long after it, so the time between two such
// frames is a poor measure of one movement; over two it evens out.
double FingerTrail::MovementSeconds(double time, double sinceFrame) const {
    double seconds = REPORT_SECONDS;
    if (_moves >= 1 && time - _moved[0] <= REST_SECONDS) {
        const bool isSteady = _moves >= 2 && _moved[0] - _moved[1] <= REST_SECONDS;
        seconds = isSteady ? (time - _moved[1]) / 2 : std::max(time - _moved[0], REPORT_SECONDS);
    }
    return std::max(seconds, sinceFrame);
}

float FingerTrail::TravelOverTwoFrames() const {
    for (int frame = std::min(_frames, 3) - 1; frame > 0; --frame) {
        const Sample& from = _frame[static_cast<std::size_t>(frame)];
        if (_frame[0].time - from.time <= LONGEST_TWO_FRAMES) return _frame[0].x - from.x;
    }
    return 0;
}
