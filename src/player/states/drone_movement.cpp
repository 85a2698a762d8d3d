/*
 * Carries the player through a drone ride, one stage after another: a run to the mount point, a
 * timed lift, steered flight and a timed descent, after which it switches to IdleState.
 * LogicUpdate picks the handler from _stage, and Begin stamps the time from which the timed stages
 * are measured. Gravity is off from the mount until AbortRide turns it on again, which is also the
 * way out when the state is stopped or replaced midway. The drone's rig hangs from a finger bone
 * during the flight and returns to its owner on release.
 */
#include "player/states/drone_movement.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "foundation/settings/obstacle_drone_settings.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/states/idle_state.h"

using namespace engine;

namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f;
constexpr float APPROACH_FORWARD_FACTOR = 0.5f;
constexpr float APPROACH_SIDE_FACTOR = 2;
constexpr float FLIGHT_TURN_SPEED = 10;

constexpr float DRONE_LEVELLING_SECONDS = 0.5f;
constexpr float DRONE_ESCAPE_HEIGHT = 25;
constexpr float DRONE_ESCAPE_SECONDS = 2.5f;

/// A stage without a length is over at once.
float ShareOf(float elapsed, float duration) {
    // A zero duration would divide by zero, so it counts as finished; otherwise 0.5 s of a 2 s
    // stage gives 0.25, and overruns are held at 1.
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

}  // namespace

DroneMovement::DroneMovement(const StateContext& context)
    : BaseState(context), _cameraState(_cameraController->GetState(PlayerStates::DroneMovement)) {}

void DroneMovement::Start(const IDataProvider& dataProvider) {
    // Comes before _obstacle is replaced, because a ride cut off in flight must release the drone
    // it was holding, not the new one.
    AbortRide();
    ListenForDeath();
    _obstacleData = dataProvider.GetData<ObstaclePosition>();
    _obstacle = _obstacleData.dataProvider.GetData<Ref<IDrone>>();
    _settings = _obstacle->Settings();
    SetMovement(std::make_unique<MovePoint>(_player));
    FaceAlongMotion(GirlFacing::RUN_SMOOTHING);
    if (_cameraState) CameraStateSettings::CopyValues(*_cameraState, *_settings->CameraSettingsRun());
    Begin(Stage::RunningTowards);
}

void DroneMovement::LogicUpdate() {
    // A stage that ends hands over to the next within the same step.
    if (_stage == Stage::RunningTowards) RunTowards();
    if (_stage == Stage::Mounting) Mount();
    if (_stage == Stage::Flying) Fly();
    if (_stage == Stage::Dismounting) Dismount();
}

void DroneMovement::RunTowards() {
    const Vec3 toMount = _obstacleData.StartPosition - Body().Position();
    if (glm::length(toMount) >= ARRIVAL_DISTANCE) {
        Movement(Normalized(toMount), _playerSettings->SpeedForward() * APPROACH_FORWARD_FACTOR,
                 _playerSettings->SpeedSide() * APPROACH_SIDE_FACTOR);
        return ToRotateMovingForward(_movement->CurrentOffset(), FORWARD);
    }
    Begin(Stage::Mounting);
    Body().SetVelocity({});
    // The lift sets her position outright from here on, so leftover speed and gravity must not
    // pull against it.
    Body().SetUseGravity(false);
    SetMovement(std::make_unique<MoveExact>(_player));
    _rotateForward->SetPositionOld(_player->RootPlayer().Position() + BACK);
    PlayAnim(AnimationState::DroneMount);
}

void DroneMovement::Mount() {
    if (StageSeconds() > _settings->MountDuration()) return TakeOff();
    const float t = ShareOf(StageSeconds(), _settings->MountDuration());
    BlendCamera(*_settings->CameraSettingsRun(), *_settings->CameraSettingsDrone(), t);
    // The forward curve runs over seconds, the other over the share of the mount.
    const Vec3 lift{0, _settings->ElevationDuringMount(t), _settings->PositionDuringMount(StageSeconds())};
    // Measured from the fixed start position and not from where she is now, so the curves' offsets
    // don't add up from step to step.
    Movement(_obstacleData.StartPosition + lift, 0, 0);
    ToRotateMovingForward(BACK, FORWARD);
}

void DroneMovement::TakeOff() {
    Begin(Stage::Flying);
    PlayAnim(AnimationState::DroneIdle);
    SetMovement(std::make_unique<MoveDrone>(_player, _touchInput, _playerSettings));
    SetRotate(std::make_unique<RotateForwardDrone>(_player->RootPlayer(), FLIGHT_TURN_SPEED,
                                                   [this](float turn) { SetTurnAnimParameter(turn); }));

    _obstacle->DroneAnimator()->SetTrigger("Hands");
    Object& rig = *_obstacle->DroneRig();
    rig.SetParent(_player->RigBones().GetBoneTransform(CharacterBone::Finger_b_00_R));
    TweenLocalPosition(rig, _settings->DroneInHandLocalPosition(), _settings->DroneAlignDuration());
}

void DroneMovement::Fly() {
    if (Body().Position().z > _obstacleData.EndPosition.z) {
        // Leaving Flying before the release keeps a later AbortRide from releasing the drone a
        // second time.
        Begin(Stage::Dismounting);
        SetMovement(std::make_unique<MoveExact>(_player));
        ReleaseDrone();
        PlayAnim(AnimationState::DroneDismount);
    } else if (_touchInput->GetTouch()) {
        Move();
    } else {
        PlayAnim(AnimationState::DroneIdle);
        ToRotateMovingForward(_movement->CurrentOffset(), FORWARD);
    }
}

void DroneMovement::Move() {
    PlayAnim(AnimationState::DroneFly);
    Movement(_touchInput->GetDirection(), _settings->SpeedForward(), _playerSettings->SpeedSide());
    KeepInLane();
    ToRotateMovingForward(_movement->CurrentOffset(), _touchInput->GetDirection());
    Body().SetVelocity({});
}

void DroneMovement::ReleaseDrone() {
    Object& rig = *_obstacle->DroneRig();
    rig.SetParent(_obstacle.As<Component>()->Owner());
    TweenLocalRotation(rig, {}, DRONE_LEVELLING_SECONDS);
    // The cubic ease starts slowly: after half the time, 1.25 s, the rig has made an eighth of its
    // climb.
    TweenLocalPosition(rig, Axis::Y, DRONE_ESCAPE_HEIGHT, DRONE_ESCAPE_SECONDS).WithEase(Ease::InCubic);
}

void DroneMovement::Dismount() {
    if (StageSeconds() > _settings->DismountDuration()) {
        // Restores gravity and sets the stage to Idle first, so a Stop or Replaced that follows
        // finds nothing left to undo.
        AbortRide();
        PlayAnim(AnimationState::Idle);
        return SwitchState<IdleState>();
    }
    const float t = ShareOf(StageSeconds(), _settings->DismountDuration());
    BlendCamera(*_settings->CameraSettingsDrone(), *_settings->CameraSettingsRun(), t);
    const Vec3 position = Body().Position();
    Movement({position.x, _obstacleData.StartPosition.y + _settings->ElevationDuringDismount(t), position.z}, 0, 0);
}

// Relies on the order of the Stage values: those after RunningTowards have gravity off. Ending in
// Idle makes a second call in a row do nothing.
void DroneMovement::AbortRide() {
    if (_stage == Stage::Flying) ReleaseDrone();
    if (_stage > Stage::RunningTowards) Body().SetUseGravity(true);
    _stage = Stage::Idle;
}

void DroneMovement::Begin(Stage stage) {
    _stage = stage;
    _stageStart = Time::Now();
}

void DroneMovement::BlendCamera(const CameraStateSettings& from, const CameraStateSettings& to, float t) {
    if (_cameraState) CameraStateSettings::LerpValues(*_cameraState, from, to, t);
}

void DroneMovement::PlayAnim(AnimationState state) {
    // Fly asks for its animation step after step; a request equal to the last one is dropped, so
    // the clip isn't triggered anew.
    if (std::exchange(_lastAnim, state) != state) Play(state);
}

void DroneMovement::SetTurnAnimParameter(float turn) {
    Animations().ChangeFloatValueAnimation(AnimationParametrs::DroneTurn, turn);
}
