/*
 * Handles what knocks or stops her on the way: punches that throw her back, hip bumps and walls
 * she breaks through. Each state copies its data from the provider in Start and then lets
 * LogicUpdate compare the time since a stored moment with set durations to choose the phase.
 * Delayed effects go through After. A lethal hit is known from Start, but the switch to the dead
 * state waits for the push-back or a short delay.
 */
#include "player/states/obstacle_states.h"

#include "foundation/audio/vibration_config.h"
#include "foundation/utils/utils_class.h"
#include "player/states/end_states.h"

using namespace engine;

namespace {

constexpr float KNOCKED_TURN_SPEED = 10;

constexpr float BUMP_SECONDS = 0.3f;
constexpr float BUMP_STANDSTILL_SECONDS = 0.03f;
constexpr float LETHAL_BUMP_DEATH_DELAY = 0.3f;
constexpr float FINISH_RUN_GET_UP_SECONDS = 0.6f;

constexpr float WALL_HIT_DELAY = 0.3f;
constexpr float WALL_SHAKE_INTENSITY = 0.1f;
constexpr float WALL_SHAKE_SECONDS = 0.1f;
constexpr float WALL_ARRIVAL_DISTANCE = 0.8f;

}  // namespace

void StandUpState::Start(const IDataProvider& dataProvider) {
    // A bump, a wall or a ride may have cut the last knock-down short without stopping it.
    _isFall = _isFallPunch = false;
    const auto hit = dataProvider.GetData<EnemyFightByPlayer>();
    _directionPunch = hit.DirectionPlayer;
    _isDeath = hit.IsDeath;
    // The push runs against DirectionPlayer, so a negative z means she is thrown forward and takes
    // the front fall.
    const bool fromBehind = _directionPunch.z < 0;
    _animationStateHit = fromBehind ? AnimationState::FallFront : AnimationState::HitFall;
    _animationStateStand = fromBehind ? AnimationState::FallFrontStandUp : AnimationState::StandUp;

    ListenForDeath();
    After(hit.TimeDuration, [this, kind = hit.TypeFightAss] { TakeHit(kind); });
    if (_isDeath) _cameraController->SwitchState(PlayerStates::DeadFallState);
}

void StandUpState::LogicUpdate() {
    // The absolute z keeps her facing forward along the lane: (0.3, 0, -1) turns her towards (0.3,
    // 0, 1).
    const Vec3 alongPush{_directionPunch.x, _directionPunch.y, std::abs(_directionPunch.z)};
    TurnTowards(_player->RootPlayer(), alongPush, Time::STEP * KNOCKED_TURN_SPEED);
    StopOverGround();
    // Until the delayed hit lands she is just turned and stopped over the ground.
    if (!_isFall) return;

    // One clock serves both phases: the push-back, then, restarted by EndPushBack, the time until
    // she may run again.
    const float elapsed = Time::Now() - _lastPunchTime;
    if (!_isFallPunch) {
        if (elapsed > _playerSettings->DurationStandUp()) ReturnToRun();
    } else if (elapsed < _playerSettings->DurationPunchTime()) {
        Body().MoveBy(-_directionPunch * Time::STEP * _playerSettings->SpeedForcePunch());
        KeepInLane();
    } else {
        EndPushBack();
    }
}

void StandUpState::TakeHit(TypeFightAss kind) {
    // One who dies by falling keeps her fall; on the ground she would run on the spot.
    if (!_isDeath || IsControllerGrounded()) Play(_animationStateHit);
    _isFallPunch = true;
    _lastPunchTime = Time::Now();
    const bool isWall = kind == TypeFightAss::Well;
    _player->DamagePlayer(isWall ? _playerSettings->DamagePunchWell() : _playerSettings->DamagePunchGirl());
    _isFall = true;
}

void StandUpState::OnDeadPlayer() {
    // A lethal hit kills her at the end of the push-back, whatever comes first.
    if (!_isDeath) SwitchToDead();
}

void StandUpState::EndPushBack() {
    if (_isDeath) {
        _player->HealthSystem().Die();
        // OnDeadPlayer does nothing for a lethal hit, so the switch must be made here.
        return SwitchToDead();
    }
    _lastPunchTime = Time::Now();
    if (IsControllerGrounded()) Play(_animationStateStand);
    _isFallPunch = false;
}

void FightEnemyState::Start(const IDataProvider& dataProvider) {
    _timeMove = Time::Now();
    ListenForDeath();
    _enemyFightByPlayer = dataProvider.GetData<EnemyFightByPlayer>();
    _isRun = dataProvider.GetData<bool>();
    _isDead = _enemyFightByPlayer.IsDeath;

    if (!_enemyFightByPlayer.IsDeath) {
        const bool isLeft = _enemyFightByPlayer.TypeFightAss == TypeFightAss::Left;
        After(0, [this, isLeft] { Play(isLeft ? AnimationState::PunchAssLeft : AnimationState::PunchAssRight); });
        return;
    }
    Play(AnimationState::HitFall);
    _lastPunchTime = Time::Now();
    After(LETHAL_BUMP_DEATH_DELAY, [this] {
        _player->HealthSystem().OnCriticalDamage();
        // The event is raised once in her life, and this state may have been stopped since.
        OnDeadPlayer();
    });
}

void FightEnemyState::LogicUpdate() {
    if (_isDead) {
        // After the push nothing more moves her here; OnDeadPlayer, called by the delayed action
        // in Start, leads on to the dead state.
        if (Time::Now() - _lastPunchTime < _playerSettings->DurationPunchTime()) PushBack();
        return;
    }
    const float elapsed = Time::Now() - _timeMove;
    if (elapsed > BUMP_SECONDS) {
        if (IsInFinishRun()) {
            // A pending finish run has priority; without one the finish run starts with no
            // slow-down data, at full speed.
            if (!StartPendingFinishRun()) SwitchState<MovementFinish>();
            return;
        }
        _touchInput->GetDirection().x != 0 ? Run() : StandStill();
    }
    // The two speeds look swapped, and are meant.
    const float speed = _isRun ? _playerSettings->SpeedForwardFinish() : _playerSettings->SpeedForward();
    // She isn't moved for the first 0.03 s, then is carried forward, also in the step that has
    // just asked for Run or StandStill.
    if (elapsed > BUMP_STANDSTILL_SECONDS) Body().MoveBy(FORWARD * (speed * Time::STEP));
}

void FightEnemyState::PushBack() {
    Body().MoveBy(BACK * Time::STEP * _playerSettings->SpeedForcePunch());
    KeepInLane();
    Body().SetVelocity({});
    TurnTowards(_player->RootPlayer(), _enemyFightByPlayer.DirectionPlayer, Time::STEP * KNOCKED_TURN_SPEED);
    LimitSidewaysTurn(_player->RootPlayer(), GirlFacing::RUN_TURN_LIMIT);
}

void FightEnemyState::OnDeadPlayer() {
    // Both the death event and the delayed action can arrive here; the first call wins, and
    // nothing happens if she is in DeadState already.
    if (std::exchange(_isDying, true) || _stateSwitcher.IsIn<DeadState>()) return;
    if (!IsInFinishRun()) return SwitchToDead();
    Play(AnimationState::StandUp);
    After(FINISH_RUN_GET_UP_SECONDS, [this] {
        Play(AnimationState::Idle);
        // The true makes DeadState turn her to face back.
        SwitchState<DeadState>(DataProvider(true));
    });
}

void WallPunchState::Start(const IDataProvider& dataProvider) {
    ListenForDeath();
    SetMovement(std::make_unique<MovePoint>(_player));
    _infoWall = dataProvider.GetData<InfoWall>();
    // Her own x is kept, so she goes straight through and doesn't drift towards the x of
    // PositionEnd.
    _endPosition = {Body().Position().x, _infoWall.PositionEnd.y, _infoWall.PositionEnd.z};
    _timeDamage = Time::Now();
    Play(AnimationState::PunchinWall);
}

void WallPunchState::LogicUpdate() {
    Body().SetVelocity({});
    if (!_isDamage && Time::Now() - _timeDamage > WALL_HIT_DELAY) HitWall();
    if (glm::distance(Body().Position(), _endPosition) < WALL_ARRIVAL_DISTANCE) ReturnToRun();
    Movement(Normalized(_endPosition - Body().Position()), _playerSettings->SpeedForward(), 0);
}

void WallPunchState::HitWall() {
    Shimrea::Utils::UtilsClass::ShakeCamera(WALL_SHAKE_INTENSITY, WALL_SHAKE_SECONDS);
    if (_infoWall.IsDamage) {
        _player->DamagePlayer(_playerSettings->DamageWell());
        _playerSettings->VibrationConfigWellDestoyed()->Vibrate();
    }
    // Set also for a wall that does no damage, so the shake comes once; Stop clears it.
    _isDamage = true;
}
