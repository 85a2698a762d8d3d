#pragma once

#include "player/movement/pure_animation.h"

/// Flies its object along an arc, a physics step at a time. The arc's shape is that of the `JumpFx` beside it.
class JumpCurveLogic : public engine::Component {
public:
    static void Describe(engine::Fields<JumpCurveLogic>& fields);

    void Jump(engine::Vec3 direction, float LenghtDirection, float height, float duration);
    void StopJump();
    void StopJumpWell();

    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }

    engine::Event<> OnJumpComplete;
    engine::Event<> OnJumpCompleteWell;     ///< A wall has ended the jump.
    engine::Event<> OnPrepareJumpComplete;  ///< Once, shortly before the end.

private:
    void MoveTo(engine::Vec3 position);
    void Announce(float progress);

    float _heightOffset = 2;  ///< How far above its start the jump ends.
    float _speedPure = 1;     ///< The playback speed once the progress has passed `_slowPercent`.
    float _slowPercent = 1;

    PureAnimation _playtime{*this};
    engine::Ref<PureAnimation> _heightPlaytime;
    float _duration = 0;
    bool _isPreperaGround = false;
    bool _isSpeed = false;
};
