/*
 * Carries a finish girl from the runner's touch to her landing. Impact accepts the first touch and
 * sets a timer for Launch, which turns the runner's size and a random push into one blow and reads
 * the length, height and duration of the jump from it. The jump reports its end through two
 * events, and both lead to EndFlight, which calls the subclass's Landed once. From then on Update
 * tames the ragdoll and moves the camera's target.
 */
#include "runner/finish/finish_enemy.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/puppet.h"
#include "engine/render/particles.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/player_settings.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/utils/function_timer.h"
#include "foundation/utils/tutorial_state.h"
#include "player/contact/player_handler.h"
#include "runner/finish/finish_walls.h"
#include "runner/finish/jump_curve_logic.h"

using namespace engine;
using namespace ShimraManager;

namespace {
/// From the touch until the runner's hips arrive.
constexpr float LAUNCH_DELAY = 0.12f;
// Top speed of a limb once the flight is over.
constexpr float FASTEST_TUMBLE = 15;
}  // namespace

void FinishEnemy::Describe(Fields<FinishEnemy>& fields) {
    fields.Add("_animatorCurve", &FinishEnemy::_animatorCurve)
        .Add("_animatorDurationCurve", &FinishEnemy::_animatorDurationCurve)
        .Add("_animatorHeightCurve", &FinishEnemy::_animatorHeightCurve)
        .Add("_flightCamera", &FinishEnemy::_flightCamera)
        .Add("_lookAtTransform", &FinishEnemy::_lookAtTransform)
        .Add("_girlJump", &FinishEnemy::_girlJump)
        .Add("_particleSystemPunch", &FinishEnemy::_particleSystemPunch)
        .Add("vibrationConfigComplete", &FinishEnemy::vibrationConfigComplete)
        .Add("vibrationConfigPunch", &FinishEnemy::vibrationConfigPunch);
}

// Levels count from 1 and entries from 0: with three ranges, level 1 reads entry 0 and level 5
// reads entry 2. The list must not be empty, or at() throws.
Vec2 FinishEnemy::PushRange(const std::vector<Vec2>& ranges, int pushForceLevel) {
    return ranges.at(Clamp(pushForceLevel - 1, 0, static_cast<int>(ranges.size()) - 1));
}

// With a greatest size of 100 the ceiling is 500, so size 90 and push 450 give 500 instead of 540.
float FinishEnemy::Blow(float size, float push, int minSize, int maxSize) {
    return Clamp(size + push, static_cast<float>(minSize), static_cast<float>(maxSize + LENGHT_UP_MAX));
}

void FinishEnemy::BeforeFirstFrame() {
    _girlJump->OnJumpComplete.Add(this, &FinishEnemy::JumpComplete);
    _girlJump->OnJumpCompleteWell.Add(this, &FinishEnemy::JumpCompleteWell);
}

std::optional<EnemyFightByPlayer> FinishEnemy::Impact(PlayerHandler& playerHandler) {
    if (std::exchange(_isPunch, true)) return std::nullopt;
    Punched();
    _flightCamera->SetActive(true);

    const Vec2 range = PushRange(GameSettingsManager::Instance()->GameSettings()->CoeffAssFinishLevel(),
                                 Saves::LevelUpgradePushForce.Value());
    // The push is rolled here, as the capture is built, but the weight is read when the launch
    // runs, so a change of size during the delay still counts.
    const auto launch = [this, runner = Ref(&playerHandler), push = Random().Range(range.x, range.y)] {
        Launch(runner->GetWeight(), push);
    };
    Shimrea::Utils::FunctionTimer::Create(GetScene(), WhileAlive(*this, launch), LAUNCH_DELAY);
    return std::nullopt;
}

void FinishEnemy::Launch(float size, float push) {
    if (_particleSystemPunch) {
        _particleSystemPunch->Owner().SetActive(true);
        _particleSystemPunch->Play();
    }
    if (vibrationConfigPunch) vibrationConfigPunch->Vibrate();
    GameEvents::OnFinishTapStop();
    _animator->SetTrigger(FlightTrigger());

    const Shimrea::PlayerSettings& settings = *GameManager::Instance()->PlayerSettings();
    const float blow = Blow(size, push, settings.MinXp(), settings.MaxXP());
    _girlJump->Jump(FORWARD, _animatorCurve.Evaluate(blow), _animatorHeightCurve.Evaluate(blow),
                    _animatorDurationCurve.Evaluate(blow));
}

void FinishEnemy::TriggerEntered(Collider& other) {
    if (!other.Get<BarrierFinish>()) return;
    // Only a flying girl is moved; after the landing her position is left alone. The move comes
    // before the stop, which ends the flight.
    if (IsFlying()) BackOutOf(other);
    _girlJump->StopJumpWell();
}

/// A fast flight covers more than a wall's thickness in one step.
void FinishEnemy::BackOutOf(const Collider& wall) {
    // If her front is at z 10.6 and the wall's near face at 10, she moves back by 0.6. A negative
    // overshoot becomes 0, so she is never pulled forward to the wall.
    const float overshoot = Get<Collider>()->WorldBounds().max.z - wall.WorldBounds().min.z;
    Owner().SetPosition(Owner().Position() + BACK * std::max(overshoot, 0.0f));
}

void FinishEnemy::JumpComplete() {
    // The factor drops the height, so a target at (2, 3, 50) puts the effect on the ground at (2,
    // 0, 50).
    PlayHitWall(_lookAtTransform->Position() * Vec3(1, 0, 1), FromEuler({90, 0, 0}));
    if (vibrationConfigComplete) vibrationConfigComplete->Vibrate();

    // She fell short of the wall: the push is the upgrade worth having.
    TutorialState& tutorial = *TutorialStateStatic::TutorialStateGame;
    if (*TutorialStateStatic::WellFinish && tutorial == TutorialState::None) tutorial = TutorialState::PumpingAss;
    EndFlight(Landing::Floor);
}

// The flag is set before Landed runs, so IsFlying is already false there, and a second end of the
// same flight is ignored.
void FinishEnemy::EndFlight(Landing landing) {
    if (!std::exchange(_isComplete, true)) Landed(landing);
}

void FinishEnemy::Update() {
    if (!_isComplete || !_hipsPuppetRigidbody) return;
    // Scales a limb's velocity down but keeps its direction: speed 30 becomes 15. Slower limbs are
    // not written to.
    for (const Ref<Rigidbody>& limb : _puppet->Bodies()) {
        const Vec3 velocity = limb->Velocity();
        if (glm::length(velocity) > FASTEST_TUMBLE) limb->SetVelocity(ClampLength(velocity, FASTEST_TUMBLE));
    }
    // The target takes its height from the ragdoll's hips and its place on the ground from the
    // animated bone.
    const Vec3 hips = _hipsPlayerTransform->Position();
    _lookAtTransform->SetPosition({hips.x, _hipsPuppetRigidbody->Position().y, hips.z});
}
