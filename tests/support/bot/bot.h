#pragma once

#include <functional>
#include <string_view>

#include "foundation/ui/panel_id.h"
#include "player/contact/player_handler.h"
#include "support/bot/skills.h"
#include "support/sandbox.h"

namespace bot {

/// How an attempt at a level went.
struct Attempt {
    int level = 0;  ///< As the player counts them, from 1.
    bool won = false;
    bool ended = false;  ///< The next start screen came. Otherwise she, or a screen, got stuck.
    int size = 0;        ///< Hers, when the run ended.
    float distance = 0;  ///< How far along the track she got.
    float seconds = 0;   ///< Of the run alone.
    int coins = 0;       ///< Gained from start screen to start screen.
};

/// Plays the real game. It may read anything, but it acts only through the pointer, as a player must.
class Bot {
public:
    static constexpr double PATIENCE = 120;  ///< Seconds.

    explicit Bot(Sandbox& game) : _game(game) {}

    Sandbox& Game() const { return _game; }
    /// Empty while no level is loaded.
    static engine::Ref<PlayerHandler> Girl();
    /// Whether this is the top of the game's screen stack.
    static bool Shows(PanelId panel);
    /// Whether the run is on and she has neither finished nor died.
    static bool IsRunning();

    /// Taps a control of this name, if a finger could reach one now. One that is hidden, covered or locked is left.
    bool TapNamed(std::string_view name);

    /// Plays with all its skills until the condition holds, and says whether it did in time. It starts no run.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double timeoutSeconds = PATIENCE);
    /// Gets through whatever is showing to the start screen.
    [[nodiscard]] bool ReachStartScreen();
    /// Does that, and puts the finger down to begin the run.
    [[nodiscard]] bool StartRun();
    /// One attempt, from a start screen to the next.
    Attempt PlayLevel();

    /// A test may take skills away or add its own.
    std::vector<SteeringSkill> steeringSkills = AllSteeringSkills();
    std::vector<ScreenSkill> screenSkills = AllScreenSkills();
    /// Called before each of its decisions: nearly every frame.
    std::function<void()> onTurn;

private:
    void TakeTurn();
    void Steer();
    void LiftFinger();

    Sandbox& _game;
};

}  // namespace bot
