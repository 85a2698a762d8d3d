/*
 * Moves an object by two playbacks that start together: one carries it in a straight line to the
 * target, the other supplies the arc's offset on top. Each step first moves the object, then
 * announces what the progress has passed, and ends the jump at 1. `StopJumpWell` ends it too, but
 * raises its own event.
 */
#include "runner/finish/jump_curve_logic.h"

#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {
constexpr float PREPARE_FROM = 0.8f;
}

void JumpCurveLogic::Describe(Fields<JumpCurveLogic>& fields) {
    fields.Add("_heightOffset", &JumpCurveLogic::_heightOffset)
        .Add("_speedPure", &JumpCurveLogic::_speedPure)
        .Add("_slowPercent", &JumpCurveLogic::_slowPercent);
}

void JumpCurveLogic::Jump(Vec3 direction, float LenghtDirection, float height, float duration) {
    const Vec3 start = Owner().Position();
    const Vec3 target = start + direction * LenghtDirection + UP * _heightOffset;
    _duration = duration;

    JumpFx& fx = *Get<JumpFx>();
    fx.SetHeight(height);
    // This playback must exist before `_playtime` starts, because the step below reads its offset.
    // With a direction of (0, 0, 1), a length of 10 and a `_heightOffset` of 2, the straight part
    // is (0, 1, 5) from the start at half progress.
    _heightPlaytime = fx.PlayAnimations(Owner(), duration, fx.YAnimation());
    _playtime.Play(duration, [this, start, target](float progress) {
        MoveTo(Lerp(start, target, progress) + _heightPlaytime->LastOffset());
        Announce(progress);
        return std::nullopt;
    });
}

void JumpCurveLogic::MoveTo(Vec3 position) {
    Owner().SetPosition(position);
    // A body brings the object down after the jump. It must not gather the speed of falling all the way.
    if (const auto body = Get<Rigidbody>()) body->SetVelocity({});
}

void JumpCurveLogic::Announce(float progress) {
    // Both playbacks change speed in the same step, or the arc would drift from the path.
    if (progress > _slowPercent && !std::exchange(_isSpeed, true)) {
        _playtime.SetSpeedPure(_speedPure);
        _heightPlaytime->SetSpeedPure(_speedPure);
    }
    if (progress > PREPARE_FROM && !std::exchange(_isPreperaGround, true)) OnPrepareJumpComplete();
    if (progress >= 1) StopJump();
}

void JumpCurveLogic::StopJump() {
    PureAnimation::Stop();
    OnJumpComplete();
}

void JumpCurveLogic::StopJumpWell() {
    PureAnimation::Stop();
    OnJumpCompleteWell();
}
