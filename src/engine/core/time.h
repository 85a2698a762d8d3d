#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace engine {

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
