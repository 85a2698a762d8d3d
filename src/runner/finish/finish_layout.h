#pragma once

#include <vector>

class GameSettings;

/// The tag of the punched girl's colliders.
inline constexpr const char* FINISH_ENEMY_TAG = "Enemy";

/// The arithmetic of the finish floor: what each tile pays and where the walls stand, for given upgrade levels.
class FinishLayout {
public:
    FinishLayout(const GameSettings& settings, int pushForceLevel, int wallLevel);
    /// For the game's settings and the levels that the player has bought.
    static FinishLayout Current();

    int TileCount() const { return _tileCount; }
    /// Beyond the rank `floorOfIncrease` the multipliers grow half a step faster.
    float Multiplier(int tile, int floorOfIncrease) const;
    /// The tiles that have a wall, nearest first. The last tile never has one.
    std::vector<int> WallTiles() const;

private:
    float _step;
    int _tileCount;
    int _wallSpacing;
    int _wallCount;
    int _shift;  ///< Tiles left out at the near end, since a strong girl would only fly over them.
    int _firstWall;
};
