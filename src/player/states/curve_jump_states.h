#pragma once

#include "player/movement/pure_animation.h"
#include "player/states/base_state.h"

/// A chain of hops along scripted arcs, from one hop point of an `ObstaclePosition` to the next.
/// A finish line doesn't interrupt it.
class CurveJumpState : public BaseState {
public:
    explicit CurveJumpState(const StateContext& context);

protected:
    void TakeObstacle(const IDataProvider& dataProvider);
    /// Starts a hop from where she is to `_target`.
    void Jump(const engine::Curve& heightCurve);
    /// Aims at the next hop point after she has paid `damage` for the landing.
    void TakeNextHopPoint(int damage);

    /// One physics step of the hop; `along` is the point on its straight line and `height` the arc above that.
    virtual void Fly(float progress, engine::Vec3 along, engine::Vec3 height) = 0;
    /// Once for each hop.
    virtual void Land() = 0;
    virtual void BounceObjectBelow() = 0;

    engine::Vec3 HopPoint() const { return _obstaclePosition.MultiplyEnd.at(_numberEndJump)->Position(); }
    bool HasMoreHops() const { return _numberEndJump + 1 < _obstaclePosition.MultiplyEnd.size(); }
    /// Whether she comes down near enough to the hop point to be seen landing on it.
    bool IsOverHopPoint() const;
    /// Makes the trampoline under her give way, and says whether there is one.
    bool PlayAnimatorBelow() const;

    ObstaclePosition _obstaclePosition;
    engine::Ref<JumpFx> _fx;
    engine::Vec3 _target;
    float _progress = 0;
    bool isJumpSecond = false;  ///< The landing animation of this hop has been decided.

private:
    PureAnimation _playtime;
    std::size_t _numberEndJump = 0;
    bool _hasLanded = false;
};

/// Over trampolines and fans, into chutes and from beam to beam.
class PhysicsJumpCurve final : public CurveJumpState {
public:
    using CurveJumpState::CurveJumpState;

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override;
    void Replaced() override { CancelGettingUp(); }
    void LogicUpdate() override;
    void LogicLateUpdate() override;

private:
    void Fly(float progress, engine::Vec3 along, engine::Vec3 height) override;
    void Land() override;
    void BounceObjectBelow() override;

    AnimationState PrepareByKind();
    TypeObstaclePositiv Kind() const { return _obstaclePosition.TypeObstacle; }
    bool IsLightFan() const;
    void Hop();
    void RunOn();
    void CancelGettingUp();
    float JumpAssist() const;

    AnimationState _animationStateEnd = AnimationState::None;
    engine::Curve _jumpCurve;
    float _defaultJumpTime = 0;  ///< The share of the hop by which the landing animation comes early.
    engine::Ref<Shimrea::Utils::FunctionTimer> _gettingUp;
    bool _isMoveSide = false;
    bool _isSlide = false;    ///< She has been down a chute. Never cleared, which is meant.
    bool _isAnimate = false;  ///< The object below has bounced during this hop.
};

/// Over the trampolines of the finish run, turning her back to the finish girl.
class PhysicsJumpCurveFinish final : public CurveJumpState {
public:
    using CurveJumpState::CurveJumpState;

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override { Body().SetKinematic(false); }
    void LogicUpdate() override;

private:
    void Fly(float progress, engine::Vec3 along, engine::Vec3 height) override;
    void Land() override;
    void BounceObjectBelow() override { PlayAnimatorBelow(); }
};
