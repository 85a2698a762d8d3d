#include "engine/core/time.h"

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
    float realDelta = 0;
    float gameDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::int64_t steps = 0;
    bool inStep = false;

    double LastStep() const { return static_cast<double>(steps) * PRECISE_STEP; }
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
    return state->frame;
}

void Time::Start(const Clock& clock) {
    *state = {.clock = &clock, .launchedAt = clock.Real()};
}

void Time::BeginFrame() {
    const double previous = state->real;
    SkipPause();
    const double gameDelta = std::min(state->real - previous, LONGEST_FRAME) * state->scale;
    state->game += gameDelta;
    state->gameDelta = static_cast<float>(gameDelta);
    state->realDelta = static_cast<float>(state->real - previous);
    ++state->frame;
}

void Time::SkipPause() {
    state->real = state->GetClock().Real() - state->launchedAt;
}

bool Time::BeginStep() {
    state->inStep = state->LastStep() + PRECISE_STEP <= state->game + ROUNDING_SLACK;
    if (state->inStep) ++state->steps;
    return state->inStep;
}

void Time::EndStep() {
    state->inStep = false;
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>((state->game - state->LastStep()) / PRECISE_STEP));
}

}  // namespace engine
