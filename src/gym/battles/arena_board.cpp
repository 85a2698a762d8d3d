/*
 * Creates the arena's ranking board, sorts it and plays made-up games for the opponents. NewBoard
 * and Recalculation leave the list unsorted, so SortHeroes has to run before an index means a
 * place. GamesWhileAway gives a game count that Recalculation can take, and IndexOfPlayer gives
 * the indexes that PlacesMoved compares. The player is known only by the name in the config.
 */
#include "gym/battles/arena_board.h"

#include "foundation/settings/arena_config.h"
#include "foundation/settings/name_enemy.h"

using namespace engine;

namespace {

/// Where the weakest opponent of a new board starts.
constexpr int FIRST_OPPONENT_POINTS = 200;

int PointsIn(Vec2 range) {
    return TruncateToInt(Random().Range(range.x, range.y));
}

}  // namespace

std::vector<InfoHeroData> NewBoard(const ArenaConfig& config, const NameEnemy* names,
                                   const std::vector<std::string>& skinIds) {
    const int count = config.NumberPlayersStart();
    std::vector<InfoHeroData> heroes{{config.NamePlayer(), config.PointPlayerStart(), ""}};
    for (int index = 1; index < count; ++index) {
        // Spreads the opponents evenly before the random part: with a count of 5 and 1000 for the
        // first fake player, they start from 200, 400, 600 and 800.
        const float climb = static_cast<float>((index - 1) * (config.PointsFirstFakePlayer() - FIRST_OPPONENT_POINTS)) /
                            static_cast<float>(count - 1);
        const float points = static_cast<float>(FIRST_OPPONENT_POINTS) + climb +
                             Random().Range(config.PointsRandomStartAdd().x, config.PointsRandomStartAdd().y);
        heroes.push_back({names ? names->GetName() : NameEnemy::DEFAULT_NAME, TruncateToInt(points),
                          skinIds.empty() ? "" : Random().Pick(skinIds)});
    }
    return heroes;
}

void SortHeroes(std::vector<InfoHeroData>& heroes) {
    // Sorting upwards and then reversing puts the highest first, but also turns ties round: A 5, B
    // 7, C 5 becomes B, C, A.
    std::ranges::stable_sort(heroes, {}, &InfoHeroData::Point);
    std::ranges::reverse(heroes);
}

// Turns each run of equal points round, to cancel what SortHeroes does to ties. A sorted board B
// 7, C 5, A 5 becomes B, A, C, and sorting that gives B, C, A again.
std::vector<InfoHeroData> InSavedOrder(std::vector<InfoHeroData> heroes) {
    for (auto run = heroes.begin(); run != heroes.end();) {
        const auto end =
            std::find_if(run, heroes.end(), [&](const InfoHeroData& hero) { return hero.Point != run->Point; });
        std::reverse(run, end);
        run = end;
    }
    return heroes;
}

int GamesWhileAway(const ArenaConfig& config, double secondsAway) {
    // The sign is dropped, so a clock that was set back counts as time away too. Being away for
    // exactly the first limit still gives no games.
    const auto seconds = static_cast<long long>(std::abs(secondsAway));
    if (seconds <= config.PerSecondRecalculation()) return 0;
    return seconds > config.PerSecondRecalculationLongTime() ? config.CountFakeLongPlayGameEnemy()
                                                             : config.CountFakePlayGameEnemy();
}

void Recalculation(std::vector<InfoHeroData>& heroes, const ArenaConfig& config, int countPlayGames, bool isOnlyWin) {
    for (InfoHeroData& hero : heroes) {
        if (hero.NameHero == config.NamePlayer()) continue;
        const int games = Random().Range(0, countPlayGames + 1);
        for (int game = 0; game < games; ++game) {
            // Only a roll of 0 loses, so a higher `countPlayGames` makes losses rarer as well as
            // allowing more games.
            const int result = isOnlyWin ? 1 : Random().Range(0, countPlayGames + 1);
            // Opponents may sink below nothing: only the player's points are floored.
            hero.Point += result != 0 ? PointsIn(config.PointsWin()) : -PointsIn(config.PointsLose());
        }
    }
}

int IndexOfPlayer(const std::vector<InfoHeroData>& heroes, const std::string& namePlayer) {
    // The first entry of that name counts, and -1 means there is none.
    const auto player = std::ranges::find(heroes, namePlayer, &InfoHeroData::NameHero);
    return player == heroes.end() ? -1 : static_cast<int>(player - heroes.begin());
}

int PlacesMoved(int indexBefore, int indexAfter) {
    // The direction is lost: 5 to 2 and 2 to 5 both give 3. Rule out an index of -1 first, as it
    // would be counted like a place.
    return std::abs(indexAfter - indexBefore);
}
