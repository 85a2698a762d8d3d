/*
 * Builds the girl's states and the transitions between them, then forwards each tick to the one
 * current state. Setup fills _allStates first, since the transitions hold references into it, and
 * only then waits for the animator and starts the first state. After that the current state
 * changes by two routes: SwitchState only makes a state current and leaves Stop and Start to its
 * caller, while StartFirstState stops, starts and switches by itself. Both raise OnStateChanged
 * before _currentState changes, so a listener that asks for the current state still gets the old
 * one.
 */
#include "player/states/player_system.h"

#include "player/states/beam_states.h"
#include "player/states/curve_jump_states.h"
#include "player/states/drone_movement.h"
#include "player/states/end_states.h"
#include "player/states/idle_state.h"
#include "player/states/jump_states.h"
#include "player/states/obstacle_states.h"
#include "player/states/physics_movement.h"
#include "player/states/slide_movement.h"

using namespace engine;

void PlayerSystem::Describe(Fields<PlayerSystem>& fields) {
    fields.Add("_touchInput", &PlayerSystem::_touchInput)
        .Add("_playerSettings", &PlayerSystem::_playerSettings)
        .Add("_cameraController", &PlayerSystem::_cameraController);
}

template <class... States>
void PlayerSystem::BuildStates(const StateContext& context) {
    (_allStates.push_back(std::make_unique<States>(context)), ...);
}

template <class T>
BaseState& PlayerSystem::FirstState() const {
    // The cast also matches classes derived from T, so the earliest match in the list wins. T must
    // be among the built states, because the result is dereferenced without a check for the end.
    return **std::ranges::find_if(_allStates, [](const auto& state) { return dynamic_cast<T*>(state.get()); });
}

template <class Transition, class From, class To>
void PlayerSystem::AddTransition(const StateContext& context) {
    _transitions.push_back(std::make_unique<Transition>(FirstState<From>(), FirstState<To>(), context.player, *this));
}

// A coroutine that outlives the call: `player` and `callback` are taken by value so that they
// still exist after the wait.
Routine PlayerSystem::Setup(Ref<PlayerHandler> player, std::function<void()> callback) {
    const StateContext context{player, *this, _touchInput, _cameraController, _playerSettings};
    // The order matters: a switch takes the first state of a class, and handlers run in the order attached.
    BuildStates<IdleState, PhysicsMovement, FallMovementState, DeadState, JumpState, UsualJumpState, HoleJumpState,
                HoleGetStack, BeamMovement, PhysicsJumpCurve, StandUpState, FightEnemyState, WallPunchState,
                FinishState, MovementFinish, PhysicsJumpCurveFinish, BeamRotateMovement, SlideMovement, DroneMovement>(
        context);
    AddTransition<BeamTransition, PhysicsMovement, BeamMovement>(context);
    AddTransition<JumpTransition, PhysicsMovement, PhysicsJumpCurve>(context);
    AddTransition<JumpTransitionFinish, MovementFinish, PhysicsJumpCurveFinish>(context);
    AddTransition<PunchTransition, PhysicsMovement, StandUpState>(context);
    AddTransition<PunchAssTransition, PhysicsMovement, FightEnemyState>(context);
    AddTransition<PunchWallTransition, PhysicsMovement, WallPunchState>(context);
    AddTransition<DroneTransition, PhysicsMovement, DroneMovement>(context);
    for (const auto& transition : _transitions) transition->Init();
    // Set before the wait, so that an event arriving meanwhile finds a current state to ask
    // whether it is fatal.
    _currentState = *_allStates.front();

    co_await Until{[&] { return player->ToPlayerAnimations().IsAnimatorReady(); }};
    _playerLoaded = true;
    // Runs between the loaded flag and Start: the callback already sees PlayerLoaded() as true,
    // but the idle state has not started.
    if (callback) callback();
    _currentState->Start(DataProvider());
}

// Switching to the state that is already current raises the event again but skips Replaced.
void PlayerSystem::SwitchState(BaseState& baseState) {
    if (_currentState && _currentState != &baseState) _currentState->Replaced();
    OnStateChanged(baseState);
    _currentState = baseState;
}

// The search comes before Stop, so when nothing matches, the exception leaves the current state
// running. Replaced is not called on this route.
void PlayerSystem::StartFirstState(bool (*matches)(const BaseState&), const IDataProvider& dataProvider) {
    const auto next = std::ranges::find_if(_allStates, [&](const auto& state) { return matches(*state); });
    if (next == _allStates.end()) throw std::logic_error("The girl has no such state");
    _currentState->Stop();
    OnStateChanged(**next);
    (*next)->Start(dataProvider);
    _currentState = **next;
}

void PlayerSystem::LogicUpdate() {
    if (_currentState) _currentState->LogicUpdate();
}

void PlayerSystem::LogicLateUpdate() {
    if (_currentState) _currentState->LogicLateUpdate();
}

void PlayerSystem::FinishLogic() {
    if (_currentState) _currentState->FinishLogic();
}

void PlayerSystem::Destroyed() {
    // The transitions refer to the states, so they are disposed of first.
    for (const auto& transition : _transitions) transition->Dispose();
    for (const auto& state : _allStates) state->Dispose();
}
