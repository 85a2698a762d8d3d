/*
 * Runs a rival girl who sidesteps on command, walks towards _endPosition once activated, and
 * punches a runner on impact. ActivateGirl() clears _isNotRun, which lets PhysicsStep() move her,
 * and Impact() sets it again, so a punch ends her walk. Impact() also pauses the sidesteps for
 * DURATION_ANIM and returns the direction in which the runner is thrown.
 */
#include "runner/obstacles/rivals/girl_punch_obstacle.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "foundation/utils/function_timer.h"
#include "player/contact/player_handler.h"
#include "player/movement/surface_slider.h"
#include "runner/obstacles/commands/simple_handlers.h"
#include "runner/obstacles/commands/simple_transformers.h"

using namespace engine;

namespace {

constexpr float TURN_TO_RUNNER_SPEED = 10;
constexpr float TURN_BACK_SPEED = 2;
/// As the x of her forward axis: she turns no further after a runner who slips past.
constexpr float WIDEST_TURN = 0.65f;
/// As the x of the direction between them: from here on a punch throws the runner straight down the track.
constexpr float GLANCING_PUNCH = 0.4f;
constexpr float ARRIVAL_DISTANCE = 0.13f;

}  // namespace

void GirlPunchObstacle::Describe(Fields<GirlPunchObstacle>& fields) {
    fields.Add("_speedForward", &GirlPunchObstacle::_speedForward)
        .Add("_obstacleGirlsSettings", &GirlPunchObstacle::_obstacleGirlsSettings)
        .Add("_endPosition", &GirlPunchObstacle::_endPosition)
        .Add("_vibrationConfigPunch", &GirlPunchObstacle::_vibrationConfigPunch);
}

void GirlPunchObstacle::BeforeFirstFrame() {
    _simpleAnimation = Get<SimpleAnimation>();
    // The search begins at the parent, so a sender on her own object is passed over, and she can't
    // be a root object.
    _sendGameCommand = Owner().Parent()->GetInParents<SendGameCommand>();
    _simpleTransformer = GetInParents<SimpleTransformer>();
    _animator = GetInChildren<Animator>();
    _surfaceSlider = Get<SurfaceSlider>();
    _rigidbody = Get<Rigidbody>();

    if (_simpleAnimation) _simpleAnimation->EnableGirl();
    _sendGameCommand->Send();
    _simpleTransformer->duration = _obstacleGirlsSettings->Duration();
}

void GirlPunchObstacle::Enabled() {
    // The check also covers a call that comes before BeforeFirstFrame() has filled the reference;
    // that method enables her itself.
    if (_simpleAnimation) _simpleAnimation->EnableGirl();
}

void GirlPunchObstacle::ActivateGirl() {
    Play(AnimationState::Walk);
    _isNotRun = false;
}

void GirlPunchObstacle::PhysicsStep() {
    // Comes before the test below, so she also turns while she isn't walking.
    Turn();
    if (_isNotRun) return;
    if (glm::distance(_rigidbody->Position(), _endPosition->Position()) > ARRIVAL_DISTANCE) {
        MovePositionEnd();
    } else if (!std::exchange(_isIdle, true)) {
        Play(AnimationState::Idle);
    }
}

void GirlPunchObstacle::Turn() {
    if (!_playerHandler) return TurnTowards(BACK, TURN_BACK_SPEED);
    TurnTowards(Normalized(_playerHandler->Owner().Position() - Owner().Position()), TURN_TO_RUNNER_SPEED);
    // Letting go of the runner makes the next step start turning her back. An x of 0.65 is about
    // 40 degrees off the track's line.
    if (std::abs(Owner().Forward().x) > WIDEST_TURN) _playerHandler = nullptr;
}

void GirlPunchObstacle::TurnTowards(Vec3 direction, float speed) {
    // Closes a share of the remaining gap in each step, so she turns quickly at first and then
    // eases in.
    Owner().SetForward(Lerp(Owner().Forward(), direction, Time::STEP * speed));
}

void GirlPunchObstacle::MovePositionEnd() {
    const Vec3 along = _surfaceSlider->Project(Normalized(_endPosition->Position() - _rigidbody->Position()));
    // Only z is used, so the walk doesn't take her out of her lane. A direction with a z of 0.8
    // gives 0.8 of _speedForward, and a negative z moves her the other way.
    _rigidbody->MoveBy(FORWARD * (along.z * _speedForward * Time::STEP));
}

std::optional<EnemyFightByPlayer> GirlPunchObstacle::Impact(PlayerHandler& playerHandler) {
    SetPlayer(playerHandler);
    if (_vibrationConfigPunch) _vibrationConfigPunch->Vibrate();
    Play(AnimationState::Punch);
    _isNotRun = true;
    PauseSideSteps();

    const Vec3 fromRunner = Normalized(Owner().Position() - playerHandler.Owner().Position());
    // The vector points from the runner to her. With an x of 0.3 it is returned as it is; with 0.5
    // or -0.5, FORWARD is returned.
    return EnemyFightByPlayer{.DirectionPlayer = std::abs(fromRunner.x) > GLANCING_PUNCH ? FORWARD : fromRunner};
}

void GirlPunchObstacle::PauseSideSteps() {
    _sendGameCommand->Exit();
    _simpleTransformer->startDelay = 0;
    // Starting again flips her step's side; flipping it now as well lets her go on the way she was going.
    if (_simpleAnimation) _simpleAnimation->Reset();
    // The timer is created in the scene and may outlast her, so the callback is tied to her life.
    const auto resume = WhileAlive(*this, [this] { _sendGameCommand->Send(); });
    Shimrea::Utils::FunctionTimer::Create(GetScene(), resume, DURATION_ANIM);
}

void GirlPunchObstacle::Play(AnimationState animation) const {
    // The animator's triggers must bear the names of the enum values, so renaming one means
    // renaming both.
    _animator->SetTrigger(EnumName(animation));
}
