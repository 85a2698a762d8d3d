/*
 * Turns the settings and the two upgrade levels into plain numbers that the floor and the walls
 * share, so that both agree on which tile is which.
 */
#include "runner/finish/finish_layout.h"

#include "foundation/saves/saves.h"
#include "foundation/settings/game_settings.h"
#include "foundation/startup/game_settings_manager.h"

// The shift needs both upgrades, as the smaller term decides. With spacing 5, SectorFinishUp 3,
// DefaultUnlockWell 10, push level 8 and wall level 6, it is 5 * min(4, 6) = 20, and the first
// wall is 25 + 10 - 20 - 1 = 14. Members initialise in declaration order, so _wallSpacing and
// _shift must stay declared before their users.
FinishLayout::FinishLayout(const GameSettings& settings, int pushForceLevel, int wallLevel)
    : _step(settings.StepFinishSector()),
      _tileCount(settings.MaxSectorVisible()),
      _wallSpacing(settings.ThroughTheAmount()),
      _wallCount(settings.CountViewWell()),
      _shift(_wallSpacing * std::min(std::max(0, pushForceLevel - settings.SectorFinishUp() - 1), wallLevel)),
      _firstWall(_wallSpacing * (wallLevel - 1) + settings.DefaultUnlockWell() - _shift - 1) {}

FinishLayout FinishLayout::Current() {
    return {*ShimraManager::GameSettingsManager::Instance()->GameSettings(), Saves::LevelUpgradePushForce.Value(),
            Saves::LevelUpgradeWalls.Value()};
}

float FinishLayout::Multiplier(int tile, int floorOfIncrease) const {
    // The order of the sum matters: coins are truncated, and its rounding decides between 6 and 7 for X1.4 at size 5.
    const float increase = _step * 0.5f * static_cast<float>(std::max(0, _shift + tile - floorOfIncrease));
    // Step 0.1, shift 20, tile 60 and floorOfIncrease 75 give 2 + 7 + 0.25 = 9.25.
    return _step * static_cast<float>(_shift) + (_step * static_cast<float>(tile) + 1) + increase;
}

std::vector<int> FinishLayout::WallTiles() const {
    std::vector<int> tiles;
    // First wall 14, spacing 5 and 30 tiles give 14, 19 and 24, even if four walls are allowed.
    // The step of at least 1 keeps a zero spacing from repeating one tile.
    for (int tile = std::max(_firstWall, 0); tile < _tileCount - 1 && std::ssize(tiles) < _wallCount;
         tile += std::max(_wallSpacing, 1)) {
        tiles.push_back(tile);
    }
    return tiles;
}
