#pragma once

#include "foundation/settings/player_settings.h"

// The ways in which a state moves the girl: by position, never by force, once a physics step.

class PlayerHandler;
class TouchInput;

/// Softens the first pixels of a drag: 0.5 where the finger went down, 1 from `softZone` pixels away on.
float DragFactor(float dragSinceTouch, float softZone);

/// How far this frame's drag moves her sideways in one step.
float SteeringOffset(const TouchInput& touchInput, const Shimrea::PlayerSettings& settings, float speedSide);

class IMovement {
public:
    virtual ~IMovement() = default;
    /// The displacement of the last step.
    virtual engine::Vec3 CurrentOffset() const = 0;
    virtual void Movement(engine::Vec3 direction, float speedForward, float speedSide) = 0;
};

/// What the strategies share: the girl, and the last displacement.
class GirlMovement : public IMovement {
public:
    explicit GirlMovement(engine::Ref<PlayerHandler> player) : _player(std::move(player)) {}
    engine::Vec3 CurrentOffset() const override { return _currentOffset; }

protected:
    engine::Vec3 AlongGround(engine::Vec3 direction) const;
    void Displace(engine::Vec3 offset);

    engine::Ref<PlayerHandler> _player;
    engine::Vec3 _currentOffset;
};

/// The run: forward along the ground, faster uphill, and sideways by the drag alone.
class MovePhysics : public GirlMovement {
public:
    MovePhysics(engine::Ref<PlayerHandler> player, engine::Ref<TouchInput> touchInput,
                engine::Ref<Shimrea::PlayerSettings> playerSettings);
    void Movement(engine::Vec3 direction, float speedForward, float speedSide) override;

protected:
    virtual engine::Vec3 ModifierDirection(engine::Vec3 directionAlongSurface);
    engine::Vec3 FollowSlope(engine::Vec3 directionAlongSurface, bool isDownhill, bool isUphill);

    engine::Ref<TouchInput> _touchInput;
    engine::Ref<Shimrea::PlayerSettings> _playerSettings;
    float _multiplayForward = 1;
    engine::Vec3 _direction;
};

/// Like the run, but the belt carries her back while the finger is up.
class MoveTreadmill final : public MovePhysics {
public:
    using MovePhysics::MovePhysics;

private:
    engine::Vec3 ModifierDirection(engine::Vec3 directionAlongSurface) override;
};

/// Like the run, but the slightest slope counts.
class MoveDrone final : public MovePhysics {
public:
    using MovePhysics::MovePhysics;

private:
    engine::Vec3 ModifierDirection(engine::Vec3 directionAlongSurface) override;
};

/// Forward, drifting to the middle of the lane.
class MoveFinish final : public GirlMovement {
public:
    MoveFinish(engine::Ref<PlayerHandler> player, engine::Ref<Shimrea::PlayerSettings> playerSettings)
        : GirlMovement(std::move(player)), _playerSettings(std::move(playerSettings)) {}
    void Movement(engine::Vec3 direction, float speedForward, float speedSide) override;

private:
    engine::Ref<Shimrea::PlayerSettings> _playerSettings;
};

/// Forward, drawn to the line of a beam.
class MoveBeam final : public GirlMovement {
public:
    MoveBeam(engine::Ref<PlayerHandler> player, engine::Vec3 beamStart)
        : GirlMovement(std::move(player)), _beamStart(beamStart) {}
    void Movement(engine::Vec3 direction, float speedForward, float speedSide) override;

private:
    engine::Vec3 _beamStart;
};

/// Level, in the given direction.
class MovePoint final : public GirlMovement {
public:
    using GirlMovement::GirlMovement;
    void Movement(engine::Vec3 direction, float speedForward, float speedSide) override;
};

/// Straight to a place, which is given in place of the direction.
class MoveExact final : public GirlMovement {
public:
    using GirlMovement::GirlMovement;
    engine::Vec3 CurrentOffset() const override { return engine::FORWARD; }
    void Movement(engine::Vec3 position, float speedForward, float speedSide) override;
};
