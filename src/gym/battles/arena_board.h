#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class ArenaConfig;
class NameEnemy;

/// One entry of the arena leaderboard. Names are the only key.
struct InfoHeroData {
    static void Describe(engine::Fields<InfoHeroData>& fields) {
        fields.Add("NameHero", &InfoHeroData::NameHero)
            .Add("Point", &InfoHeroData::Point)
            .Add("SkinId", &InfoHeroData::SkinId);
    }

    std::string NameHero;
    int Point = 0;
    std::string SkinId;  ///< Whose portrait the entry shows.
};

/// The saved leaderboard, highest first.
struct ArenaRatingData {
    static void Describe(engine::Fields<ArenaRatingData>& fields) {
        fields.Add("LeagueNumber", &ArenaRatingData::LeagueNumber)
            .Add("LastSaveDashboard", &ArenaRatingData::LastSaveDashboard)
            .Add("InfoHeroDatas", &ArenaRatingData::InfoHeroDatas);
    }

    int LeagueNumber = 0;
    engine::WallTime LastSaveDashboard;
    std::vector<InfoHeroData> InfoHeroDatas;
};

/// A first board: the player, then opponents whose points climb from 200 towards the strongest one's.
std::vector<InfoHeroData> NewBoard(const ArenaConfig& config, const NameEnemy* names,
                                   const std::vector<std::string>& skinIds);
/// Highest first. Of two with equal points, the one that came later ranks higher.
void SortHeroes(std::vector<InfoHeroData>& heroes);
/// A sorted board as it is saved: each run of equal points turned round, so that sorting it again when it is loaded
/// gives the same board, and nobody changes places without a change of points.
std::vector<InfoHeroData> InSavedOrder(std::vector<InfoHeroData> heroes);
/// The most games that each opponent plays after an absence of so many seconds: 0 for a short one.
int GamesWhileAway(const ArenaConfig& config, double secondsAway);
/// The opponents play up to `countPlayGames` games each, winning all but about one in `countPlayGames` + 1.
void Recalculation(std::vector<InfoHeroData>& heroes, const ArenaConfig& config, int countPlayGames, bool isOnlyWin);
/// The index of the player's entry, or -1.
int IndexOfPlayer(const std::vector<InfoHeroData>& heroes, const std::string& namePlayer);
/// The places that a change of points moved the player by: the entries passed, wherever they stand on the board.
int PlacesMoved(int indexBefore, int indexAfter);
