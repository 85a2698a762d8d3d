#pragma once

#include "player/states/base_state.h"

/// She walks a narrow beam, and the player drags against her lean. Takes the beam's `ObstaclePosition`.
class BeamMovement final : public BaseState {
public:
    explicit BeamMovement(const StateContext& context);

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override;
    void LogicUpdate() override;
    void FinishLogic() override { StandStill(); }

private:
    void StepOntoBeam();
    void Balance(bool isNearEnd);
    void Drift();
    void FallOff();

    ObstaclePosition _obstaclePosition;
    float _speedForward;
    bool _invincible;  ///< Her lean stops short of the fall.
    bool _isStartPositoin = false;
    float _anglePlayer = 0;     ///< Her lean in degrees.
    float _directionAngle = 1;  ///< The side that it drifts to.
    float _speedSideAngle = 0;  ///< How hard the lean pulls, in degrees a second.
};

/// She rolls along spinning beams and changes beams by flicks. A curve jump at their end takes her off.
class BeamRotateMovement final : public BaseState {
public:
    using BaseState::BaseState;

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override;
    void LogicUpdate() override;
    void LogicLateUpdate() override;

private:
    void DisposeObject() override;
    void ChangeBeam(float side);

    float _timeRotate = 0;  ///< The turns of her hips so far.
};
