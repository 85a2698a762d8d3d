#pragma once

#include <functional>

#include "engine/engine.h"

// The ways in which a state turns the girl.

class CameraController;
class SurfaceSlider;

namespace engine {
class Rigidbody;
}

/// Moves the forward axis of `object` towards `direction` by the share `amount`, also from dead opposite.
void TurnTowards(engine::Object& object, engine::Vec3 direction, float amount);
/// Keeps `object` from facing further sideways than a forward axis with this x.
void LimitSidewaysTurn(engine::Object& object, float limit);

class IRotateForward {
public:
    virtual ~IRotateForward() = default;
    virtual void ToRotateMovingForward(engine::Vec3 offset, engine::Vec3 direction) = 0;
    /// Sets the trailing point of a strategy that follows her motion.
    virtual void SetPositionOld(engine::Vec3 posOld) = 0;
};

/// What the strategies share: the object to turn, how fast, and a point that trails it.
class GirlFacing : public IRotateForward {
public:
    /// How lazily she turns in the ordinary run.
    static constexpr float RUN_SMOOTHING = 1.1f;
    /// The x of her forward axis stays within this while she runs.
    static constexpr float RUN_TURN_LIMIT = 0.3f;

    GirlFacing(engine::Object& rotateTransform, float speed)
        : _rotateTransform(rotateTransform), _speedSmooothForward(speed) {}
    void SetPositionOld(engine::Vec3 posOld) override { _posOld = posOld; }

protected:
    float Share() const { return engine::Time::Delta() * _speedSmooothForward; }
    float HeadingOfMotion() const;
    void Trail(engine::Vec3 offset);

    engine::Ref<engine::Object> _rotateTransform;
    float _speedSmooothForward;
    engine::Vec3 _posOld;
};

/// Along her recent motion.
class RotateForward : public GirlFacing {
public:
    using GirlFacing::GirlFacing;
    void ToRotateMovingForward(engine::Vec3 offset, engine::Vec3 direction) override;
};

/// Along her motion, but straight ahead while the belt carries her back.
class RotateForwardTreadmill final : public RotateForward {
public:
    RotateForwardTreadmill(engine::Object& rotateTransform, engine::Ref<CameraController> cameraController,
                           engine::Rigidbody& rigidbody);
    void ToRotateMovingForward(engine::Vec3 offset, engine::Vec3 direction) override;

private:
    engine::Ref<CameraController> _cameraController;
    engine::Ref<engine::Rigidbody> _rigidbody;
};

/// All but straight ahead; her turn goes to the animator instead, as -1..1.
class RotateForwardDrone final : public GirlFacing {
public:
    RotateForwardDrone(engine::Object& rotateTransform, float speed, std::function<void(float)> setTurnParameter)
        : GirlFacing(rotateTransform, speed), _setTurnParameter(std::move(setTurnParameter)) {}
    void ToRotateMovingForward(engine::Vec3 offset, engine::Vec3 direction) override;

private:
    std::function<void(float)> _setTurnParameter;
    float _lastBlendTurnParam = 0;
};

/// Towards the local Euler angles that are given in place of the direction, without wrapping them.
class RotateForwardFinish final : public GirlFacing {
public:
    using GirlFacing::GirlFacing;
    void ToRotateMovingForward(engine::Vec3 offset, engine::Vec3 angles) override;
};

/// Towards a fixed direction.
class RotateForwardIdle final : public GirlFacing {
public:
    using GirlFacing::GirlFacing;
    void ToRotateMovingForward(engine::Vec3 offset, engine::Vec3 direction) override;
};

/// Tilts the given axis onto the normal of the ground.
class RotateSlerp final : public GirlFacing {
public:
    RotateSlerp(engine::Object& rotateTransform, SurfaceSlider& surfaceSlider, float speed);
    void ToRotateMovingForward(engine::Vec3 offset, engine::Vec3 direction) override;

private:
    engine::Ref<SurfaceSlider> _surfaceSlider;
};
