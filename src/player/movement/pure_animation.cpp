/*
 * Feeds a body function a rising progress through a fixed updater, one call a physics step. Play
 * builds that step, which scales time by the speed factor and keeps the body's result for
 * LastOffset. JumpFx uses such a playback to turn a height curve into a vertical offset.
 */
#include "player/movement/pure_animation.h"

using namespace engine;
using Shimrea::Utils::FunctionFixedUpdater;

namespace {
constexpr const char* UPDATER_NAME = "PureFixedUpdate";
constexpr float SPEED_RAMP_SECONDS = 0.5f;
}  // namespace

void PureAnimation::Play(float duration, Body body) {
    if (_lastAnimation) _lastAnimation->DestroySelf();
    auto step = [self = Ref(this), duration, body = std::move(body), elapsed = 0.0f, progress = 0.0f]() mutable {
        // The check comes before the advance, so the body still sees the first value above 1 and
        // the run ends a step later.
        if (progress > 1 || !self || !self->_context) return true;
        elapsed += Time::STEP * self->_speedPure;
        // A duration of 0 gives the smallest float above 1, so the body runs just once.
        progress = duration > 0 ? elapsed / duration : std::nextafter(1.0f, 2.0f);
        self->_lastChanges = body(progress);
        return false;
    };
    _lastAnimation = FunctionFixedUpdater::Create(std::move(step), UPDATER_NAME);
}

void PureAnimation::Stop() {
    FunctionFixedUpdater::StopAllUpdatersWithName(UPDATER_NAME);
}

void PureAnimation::SetSpeedPure(float target) {
    _context->StartRoutine(RampSpeed(this, target));
}

Routine PureAnimation::RampSpeed(Ref<PureAnimation> playback, float target) {
    const float from = playback->_speedPure;
    for (float time = 0; time < SPEED_RAMP_SECONDS;) {
        playback->_speedPure = Lerp(from, target, time / SPEED_RAMP_SECONDS);
        time += Time::Delta();
        co_await EndOfFrame{};
    }
    // The loop's last Lerp is taken before 0.5 s is reached, so the target itself is set here.
    playback->_speedPure = target;
}

void JumpFx::Describe(Fields<JumpFx>& fields) {
    fields.Add("_yAnimation", &JumpFx::_yAnimation).Add("_height", &JumpFx::_height).Add("TimeEnd", &JumpFx::TimeEnd);
}

Ref<PureAnimation> JumpFx::PlayAnimations(Ref<Object> jumper, float duration, Curve curveY) {
    _playtime.Play(duration, [this, jumper = std::move(jumper), curveY = std::move(curveY)](float progress) {
        // Height 2, curve value 0.5 and an upright jumper give an offset of 1; a jumper lying on
        // its side gives 0.
        return TransformChanges{UP * (_height * curveY.Evaluate(progress) * jumper->Up().y)};
    });
    return _playtime;
}
