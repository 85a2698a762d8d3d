#pragma once

#include "player/states/base_state.h"

/// She runs to a drone, is lifted, flies while the finger is down, and is set down again.
/// Takes the drone's `ObstaclePosition`.
class DroneMovement final : public BaseState {
public:
    explicit DroneMovement(const StateContext& context);

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override { AbortRide(); }
    void Replaced() override { AbortRide(); }
    void LogicUpdate() override;

private:
    enum class Stage { Idle, RunningTowards, Mounting, Flying, Dismounting };

    void RunTowards();
    void Mount();
    void TakeOff();
    void Fly();
    void Move();
    void ReleaseDrone();
    void Dismount();
    void AbortRide();

    void Begin(Stage stage);
    float StageSeconds() const { return engine::Time::Now() - _stageStart; }
    void BlendCamera(const CameraStateSettings& from, const CameraStateSettings& to, float t);
    void PlayAnim(AnimationState state);
    void SetTurnAnimParameter(float turn);

    ObstaclePosition _obstacleData;
    engine::Ref<IDrone> _obstacle;
    engine::Ref<Shimrea::ObstacleDroneSettings> _settings;
    engine::Ref<CameraStateSettings> _cameraState;  ///< The camera's own entry for this state, changed in place.
    Stage _stage = Stage::Idle;
    float _stageStart = 0;
    AnimationState _lastAnim = AnimationState::None;
};
