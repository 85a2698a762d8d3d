#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/settings/obstacle_drone_settings.h"
#include "player/contact/obstacle_contract.h"

// These only describe a ride or a flight. The girl's own states perform it.

/// A pole to balance along. It takes her once.
class BeamObstacle final : public engine::Component, public IPositiveObstacle {
public:
    static void Describe(engine::Fields<BeamObstacle>& fields);

    ObstaclePosition GetPositionWay(PlayerHandler& player) override;
    void Reset() { _coliderTrigger->SetEnabled(true); }

private:
    // Both at the height of her feet.
    engine::Ref<engine::Object> _startPoint;
    engine::Ref<engine::Object> _endPoint;
    engine::Ref<engine::Collider> _colider;  ///< The pole.
    engine::Ref<engine::Collider> _coliderTrigger;
};

/// A drone that carries her over a gap. It takes her once.
class DroneObstacle final : public engine::Component, public IPositiveObstacle, public IDrone {
public:
    static void Describe(engine::Fields<DroneObstacle>& fields);

    ObstaclePosition GetPositionWay(PlayerHandler& player) override;
    engine::Ref<engine::Object> DroneRig() const override { return _droneRig; }
    engine::Ref<Shimrea::ObstacleDroneSettings> Settings() const override { return _settings; }
    engine::Ref<engine::Animator> DroneAnimator() const override { return _droneAnimator; }

private:
    engine::Ref<engine::Object> _mountPosition;  ///< At the height of her feet.
    engine::Ref<engine::Object> _dismountPosition;
    engine::Ref<engine::Collider> _firstTrigger;
    engine::Ref<engine::Object> _droneRig;
    engine::Ref<Shimrea::ObstacleDroneSettings> _settings;
    engine::Ref<engine::Animator> _droneAnimator;
};

/// Throws her along an arc, or a chain of them: a trampoline, a fan, or the way into and out of a chute or rollers.
class JumpCurveObstacle final : public engine::Component, public IPositiveObstacle {
public:
    static void Describe(engine::Fields<JumpCurveObstacle>& fields);

    ObstaclePosition GetPositionWay(PlayerHandler& player) override;
    void Reset() { _colider->SetEnabled(true); }

private:
    void Update() override;
    void FitToSize(float size);

    std::vector<engine::Ref<engine::Object>> _endPoint;  ///< Where she lands, in turn; at least one.
    engine::Ref<engine::Collider> _colider;
    TypeObstaclePositiv _typeObstaclePositiv = TypeObstaclePositiv::Jump;
    float _duration = 3;  ///< Of each hop.
    int _damageJump = 2;
    int _breakHealth = -2;  ///< It throws only a girl who is smaller than this.
    bool _isRotateJump = false;
    bool _isVibro = false;
    bool _isFinal = false;  ///< Unused.
    std::vector<engine::Ref<engine::Object>> _deactiveObjects;

    /// The first hop's duration and local z follow these curves over her size.
    bool _isCurve = false;
    engine::Curve _animatorCurveDuration;
    engine::Curve _animatorCurveDirectionZ;

    float _durationReset = 1.5f;  ///< Seconds for which the trigger stays off after use.
    float _timeReset = 0;
};
