#pragma once

#include "player/states/base_state.h"

/// The run animation for a weight. Weights 0 and 4 keep the current one, so that it doesn't flicker.
int RunIdFor(int weight, int currentId);

/// The run itself: forward while the finger is held, steered by the drag, through sneak zones and over treadmills.
class PhysicsMovement final : public BaseState {
public:
    explicit PhysicsMovement(const StateContext& context);

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override;
    void LogicUpdate() override;
    void FinishLogic() override { StandStill(); }

private:
    void UseRunStrategies();
    void WearOnTreadmill();
    void Move();
    /// Stops her, after the drag that came with the lifting finger has taken her sideways.
    void StopAfterLastSteer();
    void UpdateRunAnimation();
    void MatchTreadmillSpeed();

    void EnterSneakZone(const SneakEventArgs& zone);
    void LeaveSneakZone();
    void EndSneaking();
    void Jump(const JumpEventArgs& jump);
    void StartFinishRun() { StartPendingFinishRun(); }
    void NarrowLane(bool narrowed, engine::Vec2 lane);

    float _clampLeft = 0;
    float _clampRight = 0;
    float _speedSide = 0;
    float _speedForward = 0;

    int _sneakCount = 0;  ///< Zones entered and not yet left.
    bool _isSneak = false;
    bool _isRunning = false;   ///< The sneak zone is a treadmill.
    InfoSneak _infoLastSneak;  ///< What the last zone changed, with the value to restore.
    float _lastTime = 0;       ///< Of the last treadmill damage.

    int run_id = 0;
    int run_idOld = 0;
    bool _isStop = false;
    bool _hasStarted = false;
};
