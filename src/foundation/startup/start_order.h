#pragma once

/// The execution orders of the managers that others rely on when a scene starts. Besides these, a few components order
/// themselves against a neighbour with an order of their own (the touch input runs just before the girl's states,
/// which poll it in the same physics step), and the engine's UI orders its own parts; the rest of the game has 0.
namespace StartOrder {
inline constexpr int AUDIO_MANAGER = -50;
inline constexpr int LEVEL_MANAGER = -40;
inline constexpr int SETTINGS_MANAGER = -30;
inline constexpr int PALETTE_MANAGER = -20;
inline constexpr int GAME_MANAGER = -10;
}  // namespace StartOrder
