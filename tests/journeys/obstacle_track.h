#pragma once

#include <cstdlib>

#include "foundation/startup/game_manager.h"
#include "player/states/player_system.h"
#include "support/bot/steering.h"
#include "support/play_test.h"

/// A short level around one obstacle. With SHIMRA_SHOTS naming a folder, each test leaves a film strip there.
class ObstacleTrack : public PlayTest {
protected:
    static constexpr float TILE = 7.940776f;
    /// Where the obstacle's pivot is, with one tile of road before it.
    static constexpr float PIVOT = 2 * TILE;

    /// Starts a run of a girl of this size towards `obstacles/NAME`, which begins `height` above its end. `more` adds
    /// entries to the level, each a line like "  - {template: ...}".
    void Approach(std::string_view name, int tiles, int size, float height = 0, std::string_view more = "") {
        _end = PIVOT + (static_cast<float>(tiles) - 0.5f) * TILE;
        WriteAsset("levels/level_01.yaml", fmt::format(R"(
template: track/level
with: {{finish: [0, 0, 200], start: [0, {1}, 0]}}
children:
  - {{template: track/flat, position: [0, {1}, {2}]}}
  - {{template: obstacles/{0}, position: [0, 0, {3}]}}
  - {{template: track/road, position: [0, 0, {4}], scale: [1, 1, 100]}}
{5}
)",
                                                       name, height, TILE, PIVOT, _end, more));
        OpenLevelAfter(0);
        Girl().HealthSystem().Heal(static_cast<float>(size));
        ASSERT_TRUE(bot.StartRun());
        Machine().OnStateChanged.Add([this](BaseState& state) { states.push_back(state.Name()); });
        bot.onTurn = [this] { Film(); };
    }

    /// The bot forgets all it knows, and holds this line.
    void RunAlong(float x) {
        bot.steeringSkills = {[x](bot::Steering& steering) {
            steering.Seek({{x - 0.1f, 0, steering.Position().z}, {x + 0.1f, 0, steering.Position().z + 20}}, 1);
        }};
    }
    void LiftFinger() {
        bot.steeringSkills = {[](bot::Steering& steering) { steering.Wait(); }};
    }

    [[nodiscard]] bool Play(const std::function<bool()>& until) { return bot.PlayUntil(until, 20); }
    [[nodiscard]] bool PlayTo(float z) {
        return Play([z] { return GirlPosition().z > PIVOT + z; });
    }
    [[nodiscard]] bool PlayInto(std::string_view state) {
        return Play([&] { return State() == state; });
    }
    void PlayFor(double seconds) {
        std::ignore = bot.PlayUntil([] { return false; }, seconds);
    }
    /// Plays until she runs on beyond the obstacle (true), or the lose screen shows (false).
    bool Passes() {
        EXPECT_TRUE(Play([&] { return HasLost() || (GirlPosition().z > _end + 1 && State() == "PhysicsMovement"); }))
            << "Stuck in " << State() << " at " << testing::PrintToString(GirlPosition());
        return !HasLost();
    }

    static PlayerSystem& Machine() { return *ShimraManager::GameManager::Instance()->Get<PlayerSystem>(); }
    static std::string State() { return Machine().GetCurrentState()->Name(); }
    static int Size() { return engine::TruncateToInt(Girl().GetWeight()); }
    static bool HasLost() { return bot::Bot::Shows(PanelId::LosePanel); }

    std::vector<std::string> states;  ///< Those that she has entered, in turn.

private:
    void Film() {
        static const char* const FOLDER = std::getenv("SHIMRA_SHOTS");
        constexpr double INTERVAL = 0.4;
        if (!FOLDER || clock.Real() < _nextShot || GirlPosition().z < PIVOT - TILE) return;
        _nextShot = clock.Real() + INTERVAL;
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(test, '/', '-');
        Screenshot(fmt::format("{}/{}-{:02}.png", FOLDER, test, _shots++));
    }

    float _end = 0;
    double _nextShot = 0;
    int _shots = 0;
};
