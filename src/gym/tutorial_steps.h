#pragma once

/// The values of `Saves::BuildTutorialNew`, each named for what the player is asked to do. Anything above `DONE`
/// counts as done.
namespace GymStep {
inline constexpr int ENTER = 0;
inline constexpr int WALK = 1;
inline constexpr int UNLOCK_AREA = 2;
inline constexpr int BUILD_MACHINE = 3;
inline constexpr int LEAVE = 4;
inline constexpr int PLAY_RUNNER = 5;
inline constexpr int FETCH_BOTTLES = 6;
inline constexpr int FILL_COOLER = 7;
inline constexpr int DELIVER_AGAIN = 8;
inline constexpr int VISIT_RECEPTION = 9;
inline constexpr int DONE = 10;
}  // namespace GymStep

/// The values of `Saves::BuildTutorialMiniGame`.
namespace BattleStep {
inline constexpr int LOCKED = 0;
inline constexpr int SHOW_ZONE = 1;
inline constexpr int GO_TO_ZONE = 2;
inline constexpr int GO_TO_STATIONS = 3;
inline constexpr int DONE = 4;
}  // namespace BattleStep
