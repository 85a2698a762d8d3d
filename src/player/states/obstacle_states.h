#pragma once

#include "player/states/base_state.h"

/// A punch or a deadly obstacle knocks her back; then she gets up, or dies. Takes an `EnemyFightByPlayer`.
class StandUpState final : public BaseState {
public:
    using BaseState::BaseState;

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override { _isFall = _isFallPunch = false; }
    bool IsFatal() const override { return _isDeath; }
    void LogicUpdate() override;

private:
    void TakeHit(TypeFightAss kind);
    void EndPushBack();
    void OnDeadPlayer() override;

    bool _isFall = false;       ///< The hit has landed.
    bool _isFallPunch = false;  ///< She is being pushed back.
    bool _isDeath = false;
    float _lastPunchTime = 0;  ///< When the present phase began.
    AnimationState _animationStateHit = AnimationState::HitFall;
    AnimationState _animationStateStand = AnimationState::StandUp;
    engine::Vec3 _directionPunch;
};

/// A hip bump with a rival. Takes an `EnemyFightByPlayer`, and a bool that says whether she was running.
class FightEnemyState final : public BaseState {
public:
    using BaseState::BaseState;

    void Start(const IDataProvider& dataProvider) override;
    bool IsFatal() const override { return _isDead; }
    void LogicUpdate() override;

private:
    bool IsInFinishRun() const { return !_isRun && _player->IsFinish(); }
    void PushBack();
    /// In the finish run she gets up and turns back before she lies dead.
    void OnDeadPlayer() override;

    EnemyFightByPlayer _enemyFightByPlayer;
    float _timeMove = 0;       ///< When the bump began.
    float _lastPunchTime = 0;  ///< When a lethal one did.
    bool _isDead = false;      ///< The bump is lethal.
    bool _isDying = false;     ///< Her death has been dealt with.
    bool _isRun = false;
};

/// She punches through a wall and walks on to the point behind it. Takes an `InfoWall`.
class WallPunchState final : public BaseState {
public:
    using BaseState::BaseState;

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override { _isDamage = false; }
    void LogicUpdate() override;
    void FinishLogic() override { StandStill(); }

private:
    void HitWall();

    InfoWall _infoWall;
    engine::Vec3 _endPosition;
    float _timeDamage = 0;   ///< When the punch began.
    bool _isDamage = false;  ///< It has landed.
};
