#pragma once

#include "player/states/base_state.h"

/// The names of clips that code asks about.
NAMED_ENUM(AnimationNames, Shimra_Running);

/// She falls until there is ground under her again. Takes a bool: false for no steering.
class FallMovementState final : public BaseState {
public:
    using BaseState::BaseState;

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override;
    void LogicUpdate() override;
    void FinishLogic() override;

private:
    bool _isMove = true;
};

/// She is dead, and after a while the level is lost. Takes a bool: true turns her to face back, for good.
class DeadState final : public BaseState {
public:
    using BaseState::BaseState;

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override { _isComplete = false; }
    bool IsFatal() const override { return true; }
    void LogicUpdate() override;
    void FinishLogic() override;

private:
    float _timeDuration = 0;  ///< When she died.
    bool _isComplete = false;
    bool _isFinish = false;
};

/// She stands at the end of the finish run, turning to the camera. The level's finish decides the win.
class FinishState final : public BaseState {
public:
    using BaseState::BaseState;

    void Start(const IDataProvider& dataProvider) override;
    void LogicUpdate() override;
};

/// The finish run, slowed until the bonus tap. Takes `FinishMoveArgs`; without them she runs at full speed.
class MovementFinish final : public BaseState {
public:
    using BaseState::BaseState;

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override;
    void LogicUpdate() override;
    void FinishLogic() override { SwitchState<FinishState>(); }

private:
    void SlowDown(float percentSlow);
    void FinishBonusTap();
    void Restart() { StartPendingFinishRun(); }

    float _currentForwardSpeed = 0;
};
