/*
 * Runs the two ways of crossing beams. The walking state first steers her to the beam's start
 * point, then swaps its movement strategy and balances her lean in each physics step until she
 * passes the end or falls off. The rolling state moves her steadily forward, spins her hips after
 * the animation and turns flicks into sideways hops. What its start attaches to the input, camera
 * and sound is undone in its stop.
 */
#include "player/states/beam_states.h"

#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_assets.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/states/end_states.h"

using namespace engine;

namespace {

constexpr float TURN_SPEED = 10;
constexpr float ARRIVAL_DISTANCE = 0.2f;
/// This near the end of the beam her lean relaxes by `RELAX_SHARE` a step.
constexpr float RELAX_DISTANCE = 2;
constexpr float RELAX_SHARE = 0.1f;
constexpr float PULL_EASING = 10;
constexpr float INVINCIBLE_MARGIN = 0.2f;
/// A remote variant lets nobody fall off the beam of the level after this many.
constexpr int LEVELS_BEFORE_SAFE_BEAM = 5;

constexpr const char* SPIN_SOUND = "SPIN";
constexpr float ROLL_CAMERA_DAMPING = 0.1f;
constexpr float EDGE_MARGIN = 0.2f;

}  // namespace

// Whether she can fall is settled here, once, from the saved values; later changes to them don't
// reach a state already built.
BeamMovement::BeamMovement(const StateContext& context)
    : BaseState(context),
      _speedForward(_playerSettings->SpeedForward()),
      _invincible(Saves::LevelComplete.Value() == LEVELS_BEFORE_SAFE_BEAM &&
                  Saves::ValueBeamFail.Value() == "beam_cant_fail") {}

void BeamMovement::Start(const IDataProvider& dataProvider) {
    // Without new data the state keeps the obstacle it had before.
    _obstaclePosition = dataProvider.FindData<ObstaclePosition>().value_or(_obstaclePosition);
    ListenForDeath();
    FaceAlongMotion(TURN_SPEED);
    _anglePlayer = 0;
    // This side counts until the first `Balance`, which from then on takes it from the sign of the
    // lean.
    _directionAngle = Random().Range(-1, 2) == 1 ? 1 : -1;
    GameEvents::OnBeamStart(_player);
    _isStartPositoin = false;
    // Carries her to the start point; `StepOntoBeam` replaces it.
    SetMovement(std::make_unique<MovePoint>(_player));
}

void BeamMovement::Stop() {
    // Clears the pull, so that the next beam doesn't begin with the strength this one had built
    // up.
    _speedSideAngle = 0;
    _isStartPositoin = false;
    GameEvents::OnBeamStop();
}

void BeamMovement::LogicUpdate() {
    const Vec3 toStart = _obstaclePosition.StartPosition - Body().Position();
    // The distance is measured in all three axes, so a difference in height counts too. The check
    // comes before the movement so that the arriving step already uses the beam's strategy and
    // speed.
    if (!_isStartPositoin && glm::length(toStart) < ARRIVAL_DISTANCE) StepOntoBeam();
    Movement(_isStartPositoin ? FORWARD : Normalized(toStart), _speedForward, _playerSettings->SpeedSideBeam());

    if (_isStartPositoin) {
        Balance(glm::distance(Body().Position(), _obstaclePosition.EndPosition) < RELAX_DISTANCE);
    } else {
        ToRotateMovingForward(_movement->CurrentOffset(), FORWARD);
    }
    // Compares z alone, so a sideways offset can't keep her on the beam.
    if (Body().Position().z > _obstaclePosition.EndPosition.z) Run();
}

void BeamMovement::StepOntoBeam() {
    _isStartPositoin = true;
    _speedForward = _playerSettings->SpeedForwardBeam();
    Play(AnimationState::BeamWalk);
    SetMovement(std::make_unique<MoveBeam>(_player, _obstaclePosition.StartPosition));
}

void BeamMovement::Balance(bool isNearEnd) {
    if (isNearEnd) {
        // Near the end, drift and dragging are both left out and a tenth of the lean goes in each
        // step: 10 degrees become 9, then 8.1.
        _anglePlayer = Lerp(_anglePlayer, 0, RELAX_SHARE);
    } else {
        Drift();
    }
    const float fallAngle = _playerSettings->AngleBeam();
    // With a fall angle of 40 the lean stays within 39.8 either way, so the test below is never
    // met.
    if (_invincible) _anglePlayer = Clamp(_anglePlayer, INVINCIBLE_MARGIN - fallAngle, fallAngle - INVINCIBLE_MARGIN);
    _directionAngle = _anglePlayer >= 0 ? 1 : -1;
    _player->RootPlayer().SetEuler({0, 0, _anglePlayer});
    if (std::abs(_anglePlayer) >= fallAngle) FallOff();
}

// Dragging to the right lowers the angle and dragging to the left raises it. The pull eases
// towards its setting for the present lean and pushes to the side found in the previous step, so
// an uncorrected lean feeds itself. With the finger up, a steady drift is added.
void BeamMovement::Drift() {
    _anglePlayer -= _playerSettings->InputSensitivityBeam(_anglePlayer) * _touchInput->GetDelta().x * Time::STEP;
    _speedSideAngle = Lerp(_speedSideAngle, _playerSettings->SidePullBeam(_anglePlayer), Time::STEP * PULL_EASING);
    if (!_touchInput->GetTouch()) _anglePlayer += Time::STEP * _playerSettings->SpeedAngleSideBeam() * _directionAngle;
    _anglePlayer += Time::STEP * _speedSideAngle * _directionAngle;
}

void BeamMovement::FallOff() {
    _obstaclePosition.ColliderObstacle->SetMaterial(GameAssets::Instance()->PMSLide);
    // With the collider off, the beam no longer holds her up and she can drop past it.
    _obstaclePosition.ColliderObstacle->SetEnabled(false);
    Play(_anglePlayer >= 0 ? AnimationState::BeamFallLeft : AnimationState::BeamFallRight);
    SwitchState<FallMovementState>(DataProvider(false));
}

void BeamRotateMovement::Start(const IDataProvider&) {
    ListenForDeath();
    Play(AnimationState::Roll);
    SetRotate(std::make_unique<RotateForwardIdle>(_player->RootPlayer(), TURN_SPEED));
    // Paired with the removal in `Stop`; a handler left behind would let flicks shift her in other
    // states.
    _touchInput->SwipeEnd.Add(this, &BeamRotateMovement::ChangeBeam);
    _cameraController->LockXPositionCamera();
    _cameraController->SetSidewaysDamping(ROLL_CAMERA_DAMPING);
    SetMovement(std::make_unique<MovePhysics>(_player, _touchInput, _playerSettings));
    AudioManager::PlayLooped(SPIN_SOUND, _player->Owner());
}

void BeamRotateMovement::Stop() {
    _touchInput->SwipeEnd.RemoveAll(this);
    _cameraController->NotLockXPositionCamera();
    _cameraController->SetSidewaysDamping(0);
    AudioManager::StopLooped(SPIN_SOUND);
}

void BeamRotateMovement::DisposeObject() {
    // Disposal can reach this state while another is current, so the loop is silenced here just
    // when she is rolling.
    if (_stateSwitcher.IsIn<BeamRotateMovement>()) AudioManager::StopLooped(SPIN_SOUND);
}

void BeamRotateMovement::LogicUpdate() {
    ToRotateMovingForward({}, FORWARD);
    Movement(FORWARD, _playerSettings->SpeedForwardBeamsRotate(), 0);
}

// Sets the hips after the animation, which would otherwise overwrite them. The count is in turns,
// so 1.25 gives 450 degrees, and it carries on from one roll to the next.
void BeamRotateMovement::LogicLateUpdate() {
    _timeRotate += Time::Delta() * _playerSettings->RotateBeamsSpeed();
    _player->RigBones().GetBoneTransform(CharacterBone::Hips)->SetLocalEuler({_timeRotate * 360, 0, 0});
}

void BeamRotateMovement::ChangeBeam(float side) {
    const float hop = _playerSettings->SwipeDeltaOffset() * side;
    const float x = Body().Position().x + hop;
    const float edge = _playerSettings->ClampX();
    // A hop that would end too near the edge is dropped whole, not shortened. With an edge of 3, a
    // landing at 2.5 is taken and one at 2.9 refused.
    if (x + EDGE_MARGIN <= edge && x - EDGE_MARGIN > -edge) Body().MoveBy(RIGHT * hop);
}
