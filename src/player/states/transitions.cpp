/*
 * Turns the girl's obstacle events into state changes. Each Init attaches a handler through
 * Listen, which drops the event if the state current at that moment is fatal. The handlers stop
 * what she was doing, pack the event's details into a DataProvider and hand it to one of two
 * helpers, which differ in whether the new state starts before or after it becomes current.
 */
#include "player/states/transitions.h"

#include "player/states/obstacle_states.h"
#include "player/states/physics_movement.h"

using namespace engine;

template <class Args, class Handler>
void BaseTransition::Listen(Event<const Args&>& event, Handler handler) {
    event.Add(this, [this, handler](const Args& args) {
        if (!_playerState.GetCurrentState()->IsFatal()) handler(args);
    });
}

// During Start the old state is still the current one, and listeners of the switch meet a state
// that has already started.
void BaseTransition::StartThenAnnounce(const IDataProvider& data) {
    _to.Start(data);
    _playerState.SwitchState(_to);
}

// Here the new state is already current when its Start runs.
void BaseTransition::AnnounceThenStart(const IDataProvider& data) {
    _playerState.SwitchState(_to);
    _to.Start(data);
}

void BaseTransition::ListenForRide(TypeObstaclePositiv type) {
    Listen(_player->OnMovePosition, [this, type](const ObstaclePosition& way) {
        // Beams and drones share one event, so each ride must pass over the other's type.
        if (way.TypeObstacle != type) return;
        _from.Stop();
        StartThenAnnounce(DataProvider(way));
    });
}

void JumpTransition::Init() {
    Listen(_player->OnJumpPosition, [this](const ObstaclePosition& way) {
        if (_playerState.IsIn<StandUpState>()) return;
        // Comes before the type check on purpose: JumpTransitionFinish gets the same event and
        // stops only its own `_from`. This handler must therefore be attached first, or it would
        // stop the finish jump just started.
        _playerState.GetCurrentState()->Stop();
        if (way.TypeObstacle == TypeObstaclePositiv::JumpFinish) return;
        _from.Stop();
        AnnounceThenStart(DataProvider(way));
    });
}

void JumpTransitionFinish::Init() {
    Listen(_player->OnJumpPosition, [this](const ObstaclePosition& way) {
        if (way.TypeObstacle != TypeObstaclePositiv::JumpFinish) return;
        _from.Stop();
        AnnounceThenStart(DataProvider(way));
    });
}

void PunchTransition::Init() {
    Listen(_player->OnPunch, [this](const EnemyEventArgs& punch) {
        _from.Stop();
        _playerState.GetCurrentState()->Stop();
        AnnounceThenStart(DataProvider(
            EnemyFightByPlayer{punch.PunchDirection, punch.IsDead, punch.TypeFightAss, punch.TimeDuration}));
    });
}

void PunchAssTransition::Init() {
    Listen(_player->OnPunchAss, [this](const EnemyEventArgs& bump) {
        _from.Stop();
        // Read before the switch, which replaces the state it asks about. Standing up counts as
        // running.
        const bool wasRunning = _playerState.IsIn<PhysicsMovement>() || _playerState.IsIn<StandUpState>();
        const EnemyFightByPlayer fight{bump.PunchDirection, bump.IsDead, bump.TypeFightAss, 0, bump.IsFinish};
        StartThenAnnounce(DataProvider(fight, wasRunning));
    });
}

void PunchWallTransition::Init() {
    Listen(_player->OnPunchWall, [this](const WallEventArgs& wall) {
        _from.Stop();
        StartThenAnnounce(DataProvider(InfoWall{wall.PositionEnd, wall.IsDamage}));
    });
}
