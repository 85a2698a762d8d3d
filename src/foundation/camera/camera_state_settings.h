#pragma once

#include "engine/engine.h"

/// The keys of the camera's settings: the girl's state classes by name, and a few moments that states ask for.
NAMED_ENUM(PlayerStates, None, IdleState, PhysicsMovement, FallMovementState, DeadState, JumpState, UsualJumpState,
           HoleJumpState, HoleGetStack, BeamMovement, PhysicsJumpCurve, StandUpState, FightEnemyState, WallPunchState,
           FinishState, MovementFinish, PhysicsJumpCurveFinish, BeamRotateMovement, SlideMovement, SneakMovement,
           JumpBeams, JumpEnd, DeadFallState, DroneMovement);

/// Where the follow camera wants to be in one of the girl's states.
class CameraStateSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<CameraStateSettings>& fields);

    // Both leave the state that `settingsToChange` belongs to as it is.
    static void LerpValues(CameraStateSettings& settingsToChange, const CameraStateSettings& from,
                           const CameraStateSettings& to, float t);
    static void CopyValues(CameraStateSettings& settingsToChange, const CameraStateSettings& copyFrom);

    PlayerStates StatePosition() const { return _statePosition; }
    void SetStatePosition(PlayerStates value) { _statePosition = value; }
    engine::Vec3 TrackedObjectOffset() const { return _trackedObjectOffset; }
    void SetTrackedObjectOffset(engine::Vec3 value) { _trackedObjectOffset = value; }
    engine::Vec3 Rotation() const { return _rotation; }
    void SetRotation(engine::Vec3 value) { _rotation = value; }
    float DampSpeed() const { return _dampSpeed; }
    void SetDampSpeed(float value) { _dampSpeed = value; }
    float TInt() const { return _tInt; }
    void SetTInt(float value) { _tInt = value; }
    float ZoomFolowing() const { return _zoomFolowing; }
    void SetZoomFolowing(float value) { _zoomFolowing = value; }
    engine::Vec3 CameraOffset() const { return _cameraOffset; }
    void SetCameraOffset(engine::Vec3 value) { _cameraOffset = value; }
    float Pan() const { return _pan; }
    void SetPan(float value) { _pan = value; }

    float SpeedOffset() const { return _speedOffset; }
    void SetSpeedOffset(float value) { _speedOffset = value; }
    float SpeedZoomCamera() const { return _speedZoomCamera; }
    void SetSpeedZoomCamera(float value) { _speedZoomCamera = value; }
    float SpeedTInt() const { return _speedTInt; }
    void SetSpeedTInt(float value) { _speedTInt = value; }

private:
    PlayerStates _statePosition = PlayerStates::None;
    engine::Vec3 _trackedObjectOffset{0};  ///< The point that the camera frames, from her feet.
    engine::Vec3 _rotation{0};             ///< Copied and blended, never applied.
    float _dampSpeed = 0;                  ///< The framing's damping along the track.
    float _tInt = 0;                       ///< The tilt.
    float _zoomFolowing = 0;               ///< How closely the camera keeps to her.
    engine::Vec3 _cameraOffset{0};
    float _pan = 0;

    // How fast the camera eases to this offset, zoom and tilt.
    float _speedOffset = 3;
    float _speedZoomCamera = 3;
    float _speedTInt = 3;
};
