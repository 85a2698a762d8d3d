#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace engine {

/// A stretch of real time on the application clock's scale (`Clock::Real()`): after `from`, up to and with `to`.
struct RealSpan {
    double from = 0;
    double to = 0;

    double Seconds() const { return to - from; }
    bool Contains(double seconds) const { return from < seconds && seconds <= to; }
};

/// The time as game code sees it. Game time runs from launch, follows the time scale and never resets.
class Time {
public:
    /// The length of a physics step in seconds of game time.
    static constexpr float STEP = 0.02f;
    /// A longer frame counts as this long in game time, so that a stall doesn't snowball.
    static constexpr double LONGEST_FRAME = 1.0 / 3;

    /// Game time of this frame; inside a physics step, of that step.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow();
    /// Game time since the last frame; inside a physics step, `STEP`.
    static float Delta();
    /// Game time of the latest physics step.
    static float LastStep();
    static bool InPhysicsStep();

    /// Unscaled seconds from launch to the start of this frame.
    static float Real() { return static_cast<float>(PreciseReal()); }
    static double PreciseReal();
    static float RealDelta();

    /// The application clock's time (`Clock::Real()`) at the start of this frame: the latest that a report of the
    /// finger taken in this frame can carry.
    static double ClockNow();
    /// Inside a physics step, the stretch of real time that the step stands for: from where the previous step's ended
    /// to the moment of this frame's real time that the step's game time falls on. Consecutive steps tile real time
    /// whatever the frame rate, so that each moment falls in exactly one of them. Outside a step, this frame's.
    static RealSpan RealStretch();

    static WallTime Wall();

    static float Scale();
    static void SetScale(float scale);
    /// The number of frames begun since launch.
    static std::int64_t Frame();

private:
    friend class Application;

    static void Start(const Clock& clock);
    static void BeginFrame();
    /// Moves the frame's start to now, so that time spent paused counts for nothing but the real clock.
    static void SkipPause();
    /// Enters the next physics step if one is due; `EndStep` leaves it.
    static bool BeginStep();
    static void EndStep();
    /// How far this frame is from the latest physics step to the next, 0..1.
    static float StepFraction();
};

}  // namespace engine
