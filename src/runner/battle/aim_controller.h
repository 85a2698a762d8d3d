#pragma once

#include "engine/engine.h"
#include "runner/battle/blow.h"
#include "runner/battle/sweep.h"

namespace Shimrea {
class MetaConfig;
}

namespace engine {
class Rect;
}

NAMED_ENUM(AimFightState, None, Horizontal, Vertical);

/// The strength of a shot that is `distance` off the target: 1 at `range.x`, falling to 0 at `range.y`.
/// Anything above `fullAbove` counts as 1.
float AimCloseness(float distance, engine::Vec2 range, float fullAbove);

/// The tap aim: a sight sweeps across and then down, a tap stops each sweep, and the nearer it ends to the target the
/// harder the slap.
class AimController : public engine::Component {
public:
    static void Describe(engine::Fields<AimController>& fields);

    /// Starts one aiming.
    void OnPlayAim();

    AimFightState State() const { return _aimFightState; }
    /// From the target to the sight, in logical pixels.
    engine::Vec2 Miss() const;

    /// The result, whose damage is the closeness.
    engine::Event<const Blow&> OnStopAim;

private:
    void BeforeFirstFrame() override;
    void Update() override;

    void InitSize();
    void SetState(AimFightState state);
    void ShowSight(bool show);
    engine::Routine AimMove(bool isMoveY);
    void Shoot();

    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    engine::Ref<engine::Rect> _canvasRect;    ///< The sight is anchored at its bottom left.
    engine::Ref<engine::Rect> _aimTransform;  ///< The sight.
    engine::Ref<engine::Rect> _ringTransform;
    engine::Ref<engine::Object> _aimPoint;  ///< Shown for as long as the sight is.
    engine::Ref<engine::Object> _lines;     ///< Shown while the sight moves.
    engine::Ref<engine::Object> _textHorizontal;
    engine::Ref<engine::Object> _textVertical;
    engine::Vec2 _offsetPercentX;        ///< The right and left margins, as shares of the width.
    engine::Vec2 _offsetPercentY;        ///< The top and bottom margins, as shares of the height.
    float _speed = 1;                    ///< Crossings a second.
    float _durationStop = 0.5f;          ///< Seconds for which the sight shows where it stopped.
    float _durationStart = 2;            ///< Seconds before it starts by itself.
    engine::Vec2 _distanceFight{0, 50};  ///< The misses of full and of no strength.
    float _maxDamageThreshold = 1;
    bool _activateOnStart = true;
    int _praise = 1;

    AimFightState _aimFightState = AimFightState::None;
    engine::Vec2 _bottomLeft;
    engine::Vec2 _topRight;
    Sweep _sweep;
    engine::RoutineHandle _corArrow;
};
