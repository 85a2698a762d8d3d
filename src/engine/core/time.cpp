#include "engine/core/time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

constexpr double PRECISE_STEP = 0.02;
constexpr double ROUNDING_SLACK = 1e-7;

struct TimeState {
    const Clock* clock = nullptr;
    double launchedAt = 0;
    double real = 0;
    double game = 0;
    RealSpan frame;        ///< On the clock's scale.
    double frameGame = 0;  ///< Game time at the start of the frame's stretch.
    RealSpan step;         ///< The latest physics step's stretch.
    float realDelta = 0;
    float gameDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;

    double LastStep() const { return static_cast<double>(steps) * PRECISE_STEP; }
    /// The moment of this frame's real time that a game time of it falls on: a long frame counts for less game time
    /// than it lasts, and game time follows the scale.
    double RealAt(double gameTime) const {
        const double gameSpan = game - frameGame;
        if (gameSpan <= 0) return frame.to;
        return frame.from + std::clamp((gameTime - frameGame) / gameSpan, 0.0, 1.0) * frame.Seconds();
    }
    const Clock& GetClock() const {
        if (!clock) throw std::logic_error("There is no clock without an application");
        return *clock;
    }
};

PerRun<TimeState> state;

}  // namespace

double Time::PreciseNow() {
    return state->inStep ? state->LastStep() : state->game;
}

float Time::Delta() {
    return state->inStep ? STEP : state->gameDelta;
}

float Time::LastStep() {
    return static_cast<float>(state->LastStep());
}

bool Time::InPhysicsStep() {
    return state->inStep;
}

double Time::ClockNow() {
    return state->frame.to;
}

RealSpan Time::RealStretch() {
    return state->inStep ? state->step : state->frame;
}

double Time::PreciseReal() {
    return state->real;
}

float Time::RealDelta() {
    return state->realDelta;
}

WallTime Time::Wall() {
    return state->GetClock().Wall();
}

float Time::Scale() {
    return state->scale;
}

void Time::SetScale(float scale) {
    state->scale = std::max(0.0f, scale);
}

std::int64_t Time::Frame() {
    return state->frames;
}

void Time::Start(const Clock& clock) {
    const double now = clock.Real();
    *state = {.clock = &clock, .launchedAt = now, .frame = {now, now}, .step = {now, now}};
}

void Time::BeginFrame() {
    const double previous = state->real;
    const double now = state->GetClock().Real();
    state->real = now - state->launchedAt;
    const double gameDelta = std::min(state->real - previous, LONGEST_FRAME) * state->scale;
    state->frameGame = state->game;
    state->game += gameDelta;
    state->gameDelta = static_cast<float>(gameDelta);
    state->realDelta = static_cast<float>(state->real - previous);
    state->frame = {state->frame.to, now};
    ++state->frames;
}

void Time::SkipPause() {
    const double now = state->GetClock().Real();
    state->real = now - state->launchedAt;
    // Nothing the finger did while paused is read, so the steps after it stand for time from here on.
    state->frame.to = state->step.to = now;
}

bool Time::BeginStep() {
    state->inStep = state->LastStep() + PRECISE_STEP <= state->game + ROUNDING_SLACK;
    if (state->inStep) {
        ++state->steps;
        state->step = {state->step.to, std::max(state->step.to, state->RealAt(state->LastStep()))};
    }
    return state->inStep;
}

void Time::EndStep() {
    state->inStep = false;
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>((state->game - state->LastStep()) / PRECISE_STEP));
}

}  // namespace engine
