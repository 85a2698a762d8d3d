/*
 * Carries her through chains of hops, with a timer's progress from 0 to 1 in place of physics. The
 * base class adds the arc's height to a straight line towards the target and passes both to `Fly`;
 * near the end it bounces the object below, and at 1 it calls `Land` once. `Land` either aims at
 * the next hop point and starts another hop or switches state. The obstacle must be taken before
 * the first hop, since target, kind and duration come from it.
 */
#include "player/states/curve_jump_states.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibration_config.h"
#include "player/movement/fan_fx.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/states/beam_states.h"
#include "player/states/idle_state.h"
#include "player/states/physics_movement.h"
#include "player/states/slide_movement.h"

using namespace engine;

namespace {

constexpr float TURN_SPEED = 13;
constexpr float FINISH_TURN_SPEED = 7;
constexpr float HOP_HEIGHT = 2;
constexpr float HOP_POINT_REACH = 2;
constexpr float BELOW_RAY_LENGTH = 10;
constexpr float ASSIST_DEAD_ZONE = 0.2f;
constexpr float GET_UP_SECONDS = 1.5f;

// Moments of a hop, as its progress.
constexpr float STEERING_FROM = 0.1f;
constexpr float FAN_DESCENT_FROM = 0.8f;
constexpr float BOUNCE_FROM = 0.92f;

// By how much of a hop the landing animation comes early.
constexpr float LANDING_LEAD = 0.2f;
// A lead is subtracted from 1: 0.1 plays the animation from progress 0.9, and 0.2 from 0.8.
constexpr float LAST_LANDING_LEAD = 0.1f;
constexpr float HEAVY_FAN_LANDING_LEAD = 0.05f;

}  // namespace

CurveJumpState::CurveJumpState(const StateContext& context)
    : BaseState(context), _fx(_player->Get<JumpFx>()), _playtime(*_player) {}

void CurveJumpState::TakeObstacle(const IDataProvider& dataProvider) {
    Body().SetVelocity({});
    _obstaclePosition = dataProvider.GetData<ObstaclePosition>();
    _numberEndJump = 0;
    // Keeps her own x, so she flies straight ahead from where she took off and not towards the
    // obstacle's middle.
    _target = {Body().Position().x, _obstaclePosition.EndPosition.y, _obstaclePosition.EndPosition.z};
}

// The start is fixed at take-off, but `_target` is read anew at each step, so steering in the air
// moves the landing point. A quarter of the way from z = 0 to z = 8, the line is at z = 2.
void CurveJumpState::Jump(const Curve& heightCurve) {
    isJumpSecond = _hasLanded = false;
    const Vec3 start = Body().Position();
    const Ref<PureAnimation> height = _fx->PlayAnimations(_player->Owner(), _obstaclePosition.Duration, heightCurve);
    _playtime.Play(_obstaclePosition.Duration, [this, start, height](float progress) {
        // A hit that kills her in mid-air takes her from the hop, which must not land her back on her feet.
        if (_stateSwitcher.GetCurrentState()->IsFatal()) _hasLanded = true;
        if (_hasLanded) return std::nullopt;
        _progress = progress;
        Fly(progress, Lerp(start, _target, progress), height->LastOffset());
        if (progress >= BOUNCE_FROM) BounceObjectBelow();
        // Must be set before `Land`, which may start the next hop and clear it again. Set
        // afterwards, it would end that new hop at once.
        _hasLanded = progress >= 1;
        if (_hasLanded) Land();
        return std::nullopt;
    });
}

// Pays and bounces for the point she is on before the index moves on. With three points the index
// goes from 0 to 2, and reaching 2 leaves no more hops, which is when the camera changes.
void CurveJumpState::TakeNextHopPoint(int damage) {
    _player->DamagePlayer(damage);
    BounceObjectBelow();
    ++_numberEndJump;
    if (!HasMoreHops()) _cameraController->SwitchState(PlayerStates::JumpEnd);
    _target = {Body().Position().x, HopPoint().y, HopPoint().z};
}

// Looks at x alone, as the arc itself settles height and distance.
bool CurveJumpState::IsOverHopPoint() const {
    return std::abs(HopPoint().x - Body().Position().x) < HOP_POINT_REACH;
}

bool CurveJumpState::PlayAnimatorBelow() const {
    const Vec3 centre = _player->GetCollider().WorldBounds().Center();
    const std::optional<RayHit> hit = Physics::CastRay(centre, DOWN, BELOW_RAY_LENGTH, _player->GetLayerMask());
    // The collider hit may belong to a child of the animated object, so the animator is looked for
    // up through its parents.
    const Ref<Animator> animator = hit ? hit->collider->GetInParents<Animator>() : nullptr;
    if (animator) animator->SetTrigger(EnumName(AnimationState::Play));
    return static_cast<bool>(animator);
}

void PhysicsJumpCurve::Start(const IDataProvider& dataProvider) {
    TakeObstacle(dataProvider);
    ListenForDeath();
    FaceAlongMotion(TURN_SPEED);
    _isMoveSide = false;
    // Must follow `TakeObstacle`, as it reads the obstacle's kind and may replace the target, and
    // come before `Hop`, which uses the curve chosen here.
    Play(PrepareByKind());
    Hop();
}

// Sets up curve, height, landing lead and closing animation for the obstacle's kind and returns
// the animation to start with. Defaults come first, so each branch changes just what differs.
AnimationState PhysicsJumpCurve::PrepareByKind() {
    _defaultJumpTime = LANDING_LEAD;
    _jumpCurve = _fx->YAnimation();
    _fx->SetHeight(HOP_HEIGHT);
    _animationStateEnd = AnimationState::None;

    if (Kind() == TypeObstaclePositiv::JumpSlide) {
        // Remembered for a later plain jump, which then starts with the animation for leaving the
        // chute.
        _isSlide = true;
        return AnimationState::SlideChute_Begin;
    }
    if (Kind() == TypeObstaclePositiv::JumpBeams) {
        _cameraController->SwitchState(PlayerStates::BeamRotateMovement);
        // Takes the obstacle's x as well, so that she comes down on the beam from wherever she
        // took off.
        _target = _obstaclePosition.EndPosition;
        return AnimationState::TrampolineStart;
    }
    _animationStateEnd = IsLightFan() ? AnimationState::FallFrontJump : AnimationState::TrampolineStop;
    if (Kind() == TypeObstaclePositiv::Jump) {
        return _isSlide ? AnimationState::SlideChute_End : AnimationState::TrampolineStart;
    }

    const FanFx& fan = *_player->Get<FanFx>();
    // Replaces the default height with one read from the fan's curve at her weight.
    _fx->SetHeight(fan.HeightAnimation.Evaluate(_player->GetWeight()));
    _jumpCurve = fan.DirectionFanAnimation;
    if (IsLightFan()) return AnimationState::FallFan;
    _defaultJumpTime = HEAVY_FAN_LANDING_LEAD;
    return AnimationState::TrampolineStart;
}

// With a threshold of 50 and a `MaxXP` of 100 the fan is light; with equal values it isn't.
bool PhysicsJumpCurve::IsLightFan() const {
    return Kind() == TypeObstaclePositiv::JumpFan && _obstaclePosition.MoreThenPlayerHealth < _playerSettings->MaxXP();
}

void PhysicsJumpCurve::Hop() {
    _isAnimate = false;
    Jump(_jumpCurve);
}

void PhysicsJumpCurve::Stop() {
    PureAnimation::Stop();
    CancelGettingUp();
    Body().SetKinematic(false);
    _isMoveSide = true;
}

void PhysicsJumpCurve::LogicUpdate() {
    // `Fly` opens steering at progress 0.1.
    if (!_isMoveSide) return;
    const float steering = SteeringOffset(*_touchInput, *_playerSettings, _playerSettings->SpeedSideJump());
    const Vec3 offset = RIGHT * (steering + JumpAssist());
    Body().MoveBy(offset);
    KeepInLane();
    // `Fly` takes its x from the target, so without this the next step would pull her back to the
    // old line.
    _target.x = Body().Position().x;
    if (_progress < 1) ToRotateMovingForward(offset, FORWARD);
}

// Nudges her at a fixed speed towards the hop point while more hops follow. Within 0.2 of it the
// help ends, which keeps her from being pushed back and forth across it.
float PhysicsJumpCurve::JumpAssist() const {
    if (!HasMoreHops()) return 0;
    const float toPoint = HopPoint().x - Body().Position().x;
    if (std::abs(toPoint) <= ASSIST_DEAD_ZONE) return 0;
    return (toPoint > 0 ? 1.0f : -1.0f) * _playerSettings->JumpAssist() * Time::STEP;
}

void PhysicsJumpCurve::LogicLateUpdate() {
    if (!_obstaclePosition.isRotate) return;
    // One full turn over the hop: progress 0.25 gives 90 degrees.
    _player->RigBones().GetBoneTransform(CharacterBone::Root)->SetLocalEuler({_progress * 360, 0, 0});
}

void PhysicsJumpCurve::Fly(float progress, Vec3 along, Vec3 height) {
    if (Kind() != TypeObstaclePositiv::JumpBeams) along.x = _target.x;
    Body().SetPosition(along + height);
    // The arc alone carries her; speed that gravity gathered meanwhile would slam her into the ground.
    Body().SetVelocity({});

    // The first step past the lead settles the matter even if she is beside the hop point, so
    // drifting over it later plays nothing. The flag has to be set before the position is tested
    // for that.
    if (progress >= 1 - _defaultJumpTime && !std::exchange(isJumpSecond, true) && IsOverHopPoint()) {
        Play(HasMoreHops() ? AnimationState::TrampolineGround : _animationStateEnd);
    }
    if (progress >= STEERING_FROM && Kind() != TypeObstaclePositiv::JumpBeams) {
        _isMoveSide = true;
        // A light fan plays its closing animation as soon as steering opens, and taking the flag
        // here keeps the landing check above from playing it again.
        if (IsLightFan() && !std::exchange(isJumpSecond, true)) Play(_animationStateEnd);
    }
    if (progress >= FAN_DESCENT_FROM && Kind() == TypeObstaclePositiv::JumpFan)
        _cameraController->SwitchState(PlayerStates::JumpEnd);
}

void PhysicsJumpCurve::Land() {
    // Tested first: with no ground below her she goes over to ordinary movement, without damage or
    // a further hop.
    if (!IsControllerGrounded()) return SwitchState<PhysicsMovement>();
    if (HasMoreHops()) {
        TakeNextHopPoint(_obstaclePosition.Damage);
        // The hop about to start is the last, so its closing animation comes later, at 0.9 instead
        // of 0.8.
        if (!HasMoreHops()) _defaultJumpTime = LAST_LANDING_LEAD;
        return Hop();
    }
    if (Kind() == TypeObstaclePositiv::JumpSlide) return SwitchState<SlideMovement>();
    if (Kind() == TypeObstaclePositiv::JumpBeams) return SwitchState<BeamRotateMovement>();
    if (!IsLightFan()) return RunOn();

    Play(AnimationState::FallFrontStandUp);
    _gettingUp = After(GET_UP_SECONDS, [this] { RunOn(); });
    // Comes after the timer is set because the damage may kill her. Leaving the state then cancels
    // the timer; one created afterwards would still set her running.
    _player->DamagePlayer(_obstaclePosition.Damage);
}

void PhysicsJumpCurve::BounceObjectBelow() {
    // The flag stays down until an animator is found, so a miss is tried again on the following
    // steps, and a bounce happens once a hop.
    if (_isAnimate || !PlayAnimatorBelow()) return;
    _isAnimate = true;
    const auto vibration = _playerSettings->VibrationConfigTrampoline();
    if (_obstaclePosition.isVibro && vibration) vibration->Vibrate();
}

void PhysicsJumpCurve::RunOn() {
    AudioManager::PlayOneShot("JUMP_TO_THE_FEET");
    Run();
}

// Needed on being stopped and on being replaced, since a replaced state may never be stopped and
// its timer would make her run out of the new state.
void PhysicsJumpCurve::CancelGettingUp() {
    if (_gettingUp) _gettingUp->DestroySelf();
}

void PhysicsJumpCurveFinish::Start(const IDataProvider& dataProvider) {
    TakeObstacle(dataProvider);
    // Physics leaves her alone during these hops, and `Stop` gives her back to it.
    Body().SetKinematic(true);
    SetRotate(std::make_unique<RotateForwardFinish>(_player->RootPlayer(), FINISH_TURN_SPEED));
    GameEvents::OnFinishTapStop();
    GameEvents::OnFinishTapPause();
    Time::SetScale(1);
    Play(AnimationState::TrampolineStart);
    Jump(_fx->YAnimation());
}

void PhysicsJumpCurveFinish::LogicUpdate() {
    ToRotateMovingForward({}, {0, 180, 0});
}

void PhysicsJumpCurveFinish::Fly(float progress, Vec3 along, Vec3 height) {
    // Moves her object itself along the line, with no steering. The flag is taken before the
    // position is tested, so a hop that misses the point stays without its landing animation and
    // sound.
    _player->Owner().SetPosition(along + height);
    if (progress < 1 - LAST_LANDING_LEAD || std::exchange(isJumpSecond, true) || !IsOverHopPoint()) return;
    Play(AnimationState::TrampolineStop);
    AudioManager::PlayOneShot("BODY_KICK_1", Body().Position());
}

// The punch plays on the last landing too. Missing the ground and running out of points both end
// the chain in the idle state.
void PhysicsJumpCurveFinish::Land() {
    Play(AnimationState::Punch);
    if (!IsControllerGrounded() || !HasMoreHops()) return SwitchState<IdleState>();
    TakeNextHopPoint(_playerSettings->DamagePunchGirl());
    Jump(_fx->YAnimation());
}
