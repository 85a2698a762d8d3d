#pragma once

#include "foundation/saves/prefs.h"

class GameSettings;

/// One of the runner's two upgrades, wherever it is offered.
struct RunnerUpgrade {
    /// How hard she hits the finish girl and the boss.
    static const RunnerUpgrade PUSH_FORCE;
    /// How far the finish's walls stand.
    static const RunnerUpgrade WALLS;

    /// The price of the level after `sourceLevel`.
    int CostAfter(int sourceLevel) const;
    /// Raises the level and reports it. `paidWith` is "coins" or "ads".
    void Grant(const char* paidWith) const;

    const Modules::Saves::PrefsInt& level;
    const char* analyticsKind;
    const char* placement;  ///< Of its video on the start screen.
    int (GameSettings::*startCost)() const;
    int (GameSettings::*costStep)() const;
    int videoMark;  ///< What `DidUpgradeThisLevel` holds after its video alone.
};

/// The multiplier that the wall upgrade advertises at a level; nothing beyond the last sector.
/// It rises a little differently from the floor's own numbers, which is meant.
std::optional<float> WallReach(const GameSettings& settings, int level);
