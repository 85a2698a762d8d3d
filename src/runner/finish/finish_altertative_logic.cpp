/*
 * Ends the level once the punched girl has flown in and come to rest. Her entry counts the win at
 * once and starts the clocks. Update then watches her hips until Finish switches this object off,
 * sets off the blink of the tile touched last and starts the timer that leads to Pay.
 */
#include "runner/finish/finish_altertative_logic.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_manager.h"
#include "foundation/utils/function_timer.h"
#include "player/contact/player_handler.h"
#include "runner/finish/enemy_punch_finish_obstacle.h"
#include "runner/finish/finish_layout.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;

namespace {
constexpr float RESTING_SPEED = 0.1f;
}

void FinishAltertativeLogic::Describe(Fields<FinishAltertativeLogic>& fields) {
    fields.Add("_durationFinish", &FinishAltertativeLogic::_durationFinish)
        .Add("_factoryCoin", &FinishAltertativeLogic::_factoryCoin);
}

int FinishAltertativeLogic::Coins(float multiplier, float size) {
    // A girl below size 0 earns as much as one as far above it.
    return TruncateToInt(multiplier * std::abs(std::trunc(size)));
}

void FinishAltertativeLogic::OnFinishGame() {
    GameEvents::OnFinishGame();
}

void FinishAltertativeLogic::TriggerEntered(Collider& other) {
    if (isFinish || other.Owner().Tag() != FINISH_ENEMY_TAG) return;
    _girl = other.GetInParents<EnemyPunchFinishObstacle>();
    if (!_girl) return;

    isFinish = true;
    _timeDuration = _timeFlying = Time::Now();
    if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventWin();
    Saves::LevelComplete.Add(1);
}

void FinishAltertativeLogic::Update() {
    if (!isFinish) return;
    // Moves the timeout along while she flies, so that LONGEST_TUMBLE counts from her landing.
    if (_girl && _girl->IsFlying()) _timeFlying = Time::Now();
    if (Time::Now() - _timeDuration <= DURATION_CHECK_FINISH) return;
    // The level is counted already, so the reward must come even if she never settles, or was never seen moving.
    if (HasComeToRest() || Time::Now() - _timeFlying > LONGEST_TUMBLE) Finish();
}

// Rest needs earlier motion, or hips that have yet to start moving would pass for settled. Without
// a hips body only the timeout ends the wait.
bool FinishAltertativeLogic::HasComeToRest() {
    const Ref<Rigidbody> hips = _girl ? _girl->HipsPuppetRigidbody() : nullptr;
    if (!hips) return false;
    const float speed = glm::length(hips->Velocity());
    if (speed > RESTING_SPEED) _isCheck = true;
    return _isCheck && speed < RESTING_SPEED;
}

void FinishAltertativeLogic::Finish() {
    // isFinish stays true, so it is the switched-off object that keeps Update from finishing
    // again.
    Owner().SetActive(false);
    Shimrea::Utils::FunctionTimer::Create(GetScene(), WhileAlive(*this, [this] { Pay(); }), _durationFinish);
    if (OnFinishFX) OnFinishFX();
    OnFinishGame();
}

// Reads the runner's weight after the delay, not at the moment of rest.
void FinishAltertativeLogic::Pay() const {
    AudioManager::StopLooped("FANS");
    GameEvents::OnGameWin(Coins(_factoryCoin, ShimraManager::GameManager::Instance()->PlayerHandler()->GetWeight()));
}
