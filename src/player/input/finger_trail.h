#pragma once

#include <array>

/// Where the finger has been sideways over its last frames, to tell a flick from a drag at any frame rate, and however
/// often the finger is reported. Times are seconds, places pixels.
class FingerTrail {
public:
    void Clear() {
        _frames = _moves = 0;
        _speed = 0;
    }
    /// Where the finger is seen in a new frame; times only grow. A finger that has just gone down is seen at the start
    /// of the frame in which it did, which may have been a frame earlier: what it did since then comes with the next.
    void Add(double time, float x);

    /// Signed, from the frame before last to the latest, or from the last alone when the two are too far apart: a flick
    /// that falls between two frames far apart is whole here, and a steer across a frame that stalled is no flick.
    float TravelOverTwoFrames() const;
    /// Signed, of the latest movement, over the time that it took as far as the reports tell.
    float LatestSpeed() const { return _speed; }

private:
    struct Sample {
        double time;
        float x;
    };

    double MovementSeconds(double time, double sinceFrame) const;

    std::array<Sample, 3> _frame{};  ///< The latest first.
    int _frames = 0;
    std::array<double, 2> _moved{};  ///< When the finger was last seen to move, the latest first.
    int _moves = 0;
    float _speed = 0;
};
