#pragma once

#include <set>
#include <vector>

#include "foundation/camera/camera_state_settings.h"

class BaseState;
class PlayerHandler;
class PlayerSystem;

namespace engine {
class CameraOffset;
class Framing;
class Recomposer;
class VirtualCamera;
}  // namespace engine

NAMED_ENUM(StateCamera, None, Setup);

/// The follow camera's framing for each of the girl's states.
class GameCameraSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<GameCameraSettings>& fields);

    float DampSpeed() const { return _dampSpeed; }
    float DampSpeedRotation() const { return _dampSpeedRotation; }
    float FovCamera() const { return _fovCamera; }
    const std::vector<engine::Ref<CameraStateSettings>>& CameraState() const { return _cameraStateSettings; }

private:
    float _dampSpeed = 0;
    float _dampSpeedRotation = 0;
    float _fovCamera = 0;
    std::vector<engine::Ref<CameraStateSettings>> _cameraStateSettings;
};

/// Eases the runner's follow camera towards the entry that is named like the girl's state, or that a state asks for.
class CameraController : public engine::Component {
public:
    static void Describe(engine::Fields<CameraController>& fields);

    /// Once a level, when the girl has been made.
    void Setup(PlayerHandler& player);
    /// A key without an entry is logged once and changes nothing.
    void SwitchState(PlayerStates value);
    /// The shared entry itself, if there is one: the camera follows what is written into it.
    engine::Ref<CameraStateSettings> GetState(PlayerStates state) const;

    // "Locking" x hands it to the framing, which may lag; unlocked, the camera stays exactly behind her.
    void LockXPositionCamera();
    void NotLockXPositionCamera();
    void LockYPositionCamera();
    void NotLockYPositionCamera();
    void SetSidewaysDamping(float seconds);

    engine::Ref<engine::CameraOffset> CameraOffset() const { return _cameraOffset; }
    engine::Ref<engine::Recomposer> Recompreser() const { return _recompreser; }
    engine::Ref<engine::VirtualCamera> Camera() const { return _camera; }

private:
    void BeforeFirstFrame() override;
    void PhysicsStep() override;
    void GameStart();
    void StateChanged(BaseState& value);
    void MoveCamera(const CameraStateSettings& target);

    engine::Ref<engine::CameraOffset> _cameraOffset;
    engine::Ref<engine::Recomposer> _recompreser;
    engine::Ref<engine::VirtualCamera> _camera;
    engine::Ref<engine::VirtualCamera> _cameraStart;  ///< Shows the level until the run starts.
    engine::Ref<GameCameraSettings> _gameCameraSettings;
    engine::Ref<PlayerSystem> _movementSystem;

    engine::Ref<engine::Framing> _cameraFramingTransposer;
    engine::Ref<CameraStateSettings> _cameraSettings;
    StateCamera _stateCamera = StateCamera::None;
    PlayerStates _currentState = PlayerStates::None;
    std::set<PlayerStates> _reportedMissing;
};
