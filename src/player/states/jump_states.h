#pragma once

#include "player/states/base_state.h"

/// A jump in a parabola to a landing marker straight ahead, steered by velocity with gravity off.
class JumpState : public BaseState {
public:
    explicit JumpState(const StateContext& context);

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override;
    void Replaced() override { AbortFlight(); }
    void LogicUpdate() override;
    void FinishLogic() override;

protected:
    virtual AnimationState StartTrigger() const { return AnimationState::Jump; }
    /// Whether the landing marker is moved to her own x.
    virtual bool IsBiasDestination() const { return true; }
    /// She has passed over the landing point.
    virtual void LandingEnd();
    /// Moves the level's own marker, which is meant: it stays where she last jumped.
    void MoveMarkerTo(float x);

    JumpEventArgs _jump;  ///< The latest jump asked for, whichever state then plays it.
    bool _isJump = false;
    bool _isGrounding = false;

private:
    void JumpPlayer(const JumpEventArgs& jump) { _jump = jump; }
    void Fly();
    void AbortFlight();

    engine::Vec3 _startPos;
    engine::Vec3 _dirXZ;
    float _ds = 0;        ///< The distance over the ground.
    float _dh = 0;        ///< The landing point's height above the start.
    float _highJump = 0;  ///< The height above the start at mid-jump.
};

class UsualJumpState final : public JumpState {
public:
    using JumpState::JumpState;
};

/// Through a hole, landing as far beyond its middle as she took off before it.
class HoleJumpState final : public JumpState {
public:
    using JumpState::JumpState;
    void Start(const IDataProvider& dataProvider) override;

private:
    AnimationState StartTrigger() const override { return AnimationState::HoleJump; }
    bool IsBiasDestination() const override { return false; }
};

/// Into a hole that she is too big for, where she stays stuck.
class HoleGetStack final : public JumpState {
public:
    using JumpState::JumpState;

private:
    AnimationState StartTrigger() const override { return AnimationState::HoleJump; }
    bool IsBiasDestination() const override { return false; }
    void LandingEnd() override;
};
