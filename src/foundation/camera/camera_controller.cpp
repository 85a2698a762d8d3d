/*
 * Moves the follow camera's framing a little towards a chosen settings entry on each physics step.
 * Setup has to come first: it finds the framing, places the cameras at the player, subscribes to
 * state changes and opens the gate that PhysicsStep checks. From then on a state change arrives by
 * name, is parsed into a key and selects an entry, which MoveCamera reads afresh each step. The
 * lock methods only set flags and heights on the camera's own steps, which apply them.
 */
#include "foundation/camera/camera_controller.h"

#include "engine/camera/camera_steps.h"
#include "foundation/camera/camera_locks.h"
#include "foundation/events/game_events.h"
#include "player/states/player_system.h"

using namespace engine;

namespace {

/// For what has no speed of its own in the entries.
constexpr float DEFAULT_EASING = 3;

// Covers a fixed share of the remaining distance each step, so the move starts fast and flattens
// out. If the step were 0.02 seconds, a speed of 3 would cover 6% of what is left.
template <class Value>
void EaseTowards(Value& value, const Value& target, float speed) {
    value = Lerp(value, target, Time::STEP * speed);
}

}  // namespace

void GameCameraSettings::Describe(Fields<GameCameraSettings>& fields) {
    fields.Add("_dampSpeed", &GameCameraSettings::_dampSpeed)
        .Add("_dampSpeedRotation", &GameCameraSettings::_dampSpeedRotation)
        .Add("_fovCamera", &GameCameraSettings::_fovCamera)
        .Add("_cameraStateSettings", &GameCameraSettings::_cameraStateSettings);
}

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("_cameraOffset", &CameraController::_cameraOffset)
        .Add("_recompreser", &CameraController::_recompreser)
        .Add("_camera", &CameraController::_camera)
        .Add("_cameraStart", &CameraController::_cameraStart)
        .Add("_gameCameraSettings", &CameraController::_gameCameraSettings)
        .Add("_movementSystem", &CameraController::_movementSystem);
}

void CameraController::Setup(PlayerHandler& player) {
    _cameraFramingTransposer = _camera->Get<Framing>();
    // With no entry for None this is empty, and PhysicsStep moves nothing until SwitchState finds
    // one.
    _cameraSettings = GetState(PlayerStates::None);
    _camera->Get<LockCameraX>()->SetPlayer(player);

    // Both objects keep their placed position as an offset from the player: one at (0, 5, -8) with
    // the player at (0, 0, 20) ends at (0, 5, 12). A second call would add the player's position
    // again.
    for (Object* moved : {&_cameraStart->Owner(), &Owner()}) {
        moved->SetPosition(moved->Position() + player.Owner().Position());
    }
    // Taken after the shift above, so the height starts at the camera's real place and does not
    // ease in from the lock's default of 10.
    _camera->Get<LockCameraY>()->m_YPosition = Owner().Position().y;
    _camera->Owner().SetPosition(Owner().Position());
    _camera->SetFollow(player.Owner());

    _movementSystem->OnStateChanged.Add(this, &CameraController::StateChanged);
    _stateCamera = StateCamera::Setup;
}

void CameraController::SwitchState(PlayerStates value) {
    if (value == _currentState) return;
    // The key and the entry change together. A key without an entry leaves both as they were, so
    // the camera keeps its last framing.
    if (const Ref<CameraStateSettings> entry = GetState(value)) {
        _cameraSettings = entry;
        _currentState = value;
    } else if (_reportedMissing.insert(value).second) {
        Log::Error("The camera has no entry for {}", EnumName(value));
    }
}

// The first match wins if two entries share a key.
Ref<CameraStateSettings> CameraController::GetState(PlayerStates state) const {
    for (const Ref<CameraStateSettings>& entry : _gameCameraSettings->CameraState()) {
        if (entry->StatePosition() == state) return entry;
    }
    return {};
}

void CameraController::LockXPositionCamera() {
    _camera->Get<LockCameraX>()->m_isFollowX = true;
}

void CameraController::NotLockXPositionCamera() {
    _camera->Get<LockCameraX>()->m_isFollowX = false;
}

void CameraController::LockYPositionCamera() {
    LockCameraY& lock = *_camera->Get<LockCameraY>();
    // The height held is that of this component's object at the moment of the call, not the
    // camera's eased height.
    lock.m_YPosition = Owner().Position().y;
    lock.m_isFollowY = true;
}

void CameraController::NotLockYPositionCamera() {
    _camera->Get<LockCameraY>()->m_isFollowY = false;
}

void CameraController::SetSidewaysDamping(float seconds) {
    // Before Setup, or on a camera without framing, the request is dropped.
    if (_cameraFramingTransposer) _cameraFramingTransposer->damping.x = seconds;
}

void CameraController::BeforeFirstFrame() {
    GameEvents::OnGameStart.Add(this, &CameraController::GameStart);
}

void CameraController::PhysicsStep() {
    if (_stateCamera == StateCamera::Setup && _cameraSettings) MoveCamera(*_cameraSettings);
}

void CameraController::GameStart() {
    _cameraStart->Owner().SetActive(false);
}

void CameraController::StateChanged(BaseState& value) {
    // A state whose name is not among the keys is passed over without a log entry, and the framing
    // stays.
    if (const auto key = ParseEnum<PlayerStates>(value.Name())) SwitchState(*key);
}

void CameraController::MoveCamera(const CameraStateSettings& target) {
    EaseTowards(_recompreser->followAttachment, target.ZoomFolowing(), target.SpeedZoomCamera());
    EaseTowards(_recompreser->tilt, target.TInt(), target.SpeedTInt());
    EaseTowards(_recompreser->pan, target.Pan(), DEFAULT_EASING);
    EaseTowards(_cameraOffset->offset, target.CameraOffset(), target.SpeedOffset());
    if (!_cameraFramingTransposer) return;
    EaseTowards(_cameraFramingTransposer->trackedOffset, target.TrackedObjectOffset(), DEFAULT_EASING);
    // Damping is set at once, not eased like the values above.
    _cameraFramingTransposer->damping.z = target.DampSpeed();
}
