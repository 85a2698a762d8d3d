#pragma once

#include <vector>

#include "engine/engine.h"

/// `Right` is outwards, from 0 to 1.
NAMED_ENUM(ArrowState, None, Left, Right);

/// The back and forth of a needle or a sight, in real time.
class Sweep {
public:
    /// Stands at `position`, from 0 to 1.
    explicit Sweep(float position = 0) : _position(position) {}

    float Position() const { return _position; }
    /// Moves on by one frame, at `speed` crossings a second.
    void Advance(float speed);
    /// Turns a needle to where the sweep is between `bound` and -`bound` degrees, then advances.
    void Swing(engine::Object& needle, float bound, float speed);

private:
    float _position;
    ArrowState _arrowState = ArrowState::None;
};

/// How far an object is turned on the screen, counter-clockwise, from -180 to 180 degrees.
float DialAngle(const engine::Object& object);
std::vector<float> DialAngles(const std::vector<engine::Ref<engine::Object>>& markers);

/// Calls `show` six times, a tenth of a real second apart: lit first and unlit last.
engine::Routine BlinkSector(std::function<void(bool lit)> show);
