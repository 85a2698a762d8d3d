/*
 * Plays levels by reading the game's state and moving the pointer. PlayUntil is the loop
 * underneath: until its condition holds or time runs out, it calls TakeTurn, which steers while a
 * run is on and otherwise lifts the finger and asks the screen skills. ReachStartScreen, StartRun
 * and PlayLevel are built on that loop, so the same skills get them through whatever shows up on
 * the way.
 */
#include "support/bot/bot.h"

#include "engine/input/pointer.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_manager.h"
#include "foundation/ui/ui.h"
#include "player/contact/player_handler.h"
#include "player/states/end_states.h"
#include "player/states/player_system.h"
#include "support/bot/basic_skills.h"
#include "support/bot/steering.h"

using namespace engine;

namespace bot {
namespace {

/// Nearer than this to the screen's side, the finger is lifted and put down in the middle again.
constexpr float SCREEN_MARGIN = 40;
/// A player takes a screen in before tapping, and an offer may still pop up over it.
constexpr double LOOK_SECONDS = 0.5;
constexpr double START_SECONDS = 10;

Vec2 RestingPoint() {
    return Screen::Size() * 0.5f;
}

}  // namespace

Ref<PlayerHandler> Bot::Girl() {
    const auto game = ShimraManager::GameManager::Instance();
    return game ? game->PlayerHandler() : nullptr;
}

bool Bot::Shows(PanelId panel) {
    return UI::Instance() && UI::Instance()->CurrentPanelId() == panel;
}

bool Bot::IsRunning() {
    if (!Shows(PanelId::GamePlayPanel) || !Girl() || Girl()->IsFinish()) return false;
    const Ref<BaseState> state = ShimraManager::GameManager::Instance()->Get<PlayerSystem>()->GetCurrentState();
    // A null state pointer passes this test too, so a player without a state counts as running.
    return !dynamic_cast<const DeadState*>(state.Get());
}

bool Bot::TapNamed(std::string_view name) {
    std::vector<Ref<Object>> named;
    // The controls are gathered first and tapped after the walk, so a tap that changes the scene
    // can't disturb it.
    Scenes::Walk(Inactive::Skip, [&](Object& each) {
        if (each.Name() == name) named.emplace_back(&each);
        return true;
    });
    return std::ranges::any_of(named, [this](const Ref<Object>& control) { return _game.TapOn(control); });
}

bool Bot::PlayUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double deadline = _game.clock.Real() + timeoutSeconds;
    // The condition is checked before the clock, so one that already holds succeeds without a
    // turn, even with a timeout of zero.
    while (!condition()) {
        if (_game.clock.Real() >= deadline) return false;
        TakeTurn();
    }
    return true;
}

bool Bot::ReachStartScreen() {
    double since = _game.clock.Real();
    return PlayUntil([&] {
        // The wait starts again whenever the panel is gone or covered, so only an unbroken half
        // second on a clear start screen counts.
        if (!Shows(PanelId::StartPanel) || IsCoveredByService()) since = _game.clock.Real();
        return _game.clock.Real() - since >= LOOK_SECONDS;
    });
}

bool Bot::StartRun() {
    if (!ReachStartScreen()) return false;
    _game.Tap(RestingPoint());
    return PlayUntil(IsRunning, START_SECONDS);
}

Attempt Bot::PlayLevel() {
    // With 4 levels complete this is attempt 5, and it is won if the save has reached 5 by the
    // end. If the run never starts, the other fields keep their defaults.
    Attempt attempt{.level = Saves::LevelComplete.Value() + 1};
    const int coinsBefore = Saves::SoftCurrency.Value();
    if (!StartRun()) return attempt;

    const Ref<PlayerHandler> girl = Girl();
    const double start = _game.clock.Real();
    const bool runEnded = PlayUntil([&] { return !IsRunning(); });
    attempt.seconds = static_cast<float>(_game.clock.Real() - start);
    // Her size and distance must be read before the turns below, which go on until her Ref is
    // empty.
    attempt.size = TruncateToInt(girl->GetWeight());
    attempt.distance = girl->Owner().Position().z;

    // Every way out of a level reloads the scene, and she goes with it.
    attempt.ended = runEnded && PlayUntil([&] { return !girl; }) && ReachStartScreen();
    attempt.won = Saves::LevelComplete.Value() >= attempt.level;
    attempt.coins = Saves::SoftCurrency.Value() - coinsBefore;
    return attempt;
}

void Bot::TakeTurn() {
    if (onTurn) onTurn();
    if (IsRunning()) return Steer();
    LiftFinger();
    // The first skill that returns true ends the turn. If none does, a frame is stepped here, or
    // the clock would stand still and PlayUntil would never time out.
    if (std::ranges::none_of(screenSkills, [this](const ScreenSkill& skill) { return skill(*this); })) _game.Step();
}

void Bot::Steer() {
    Steering steering(*Girl());
    for (const SteeringSkill& skill : steeringSkills) skill(steering);

    const Vec2 finger = Pointer::Position() + Vec2(steering.FingerMove(), 0);
    const bool isOffScreen = finger.x < SCREEN_MARGIN || finger.x > Screen::WIDTH - SCREEN_MARGIN;
    // A press uses up the turn, so this frame's move is dropped and the next turn works one out
    // afresh. A finger at x 50 asked to move by -15 would land at 35, inside the margin of 40, so
    // it is released and pressed again in the middle a turn later.
    if (!Pointer::IsDown()) {
        steering.Waits() ? _game.Step() : _game.Press(RestingPoint());
    } else if (steering.Waits() || isOffScreen) {
        _game.Release();
    } else {
        _game.DragTo(finger);
    }
}

void Bot::LiftFinger() {
    if (Pointer::IsDown()) _game.Release();
}

}  // namespace bot
