/*
 * Holds the numbers behind a leaderboard of generated opponents, and the look of its leagues. An
 * ArenaConfig owns a list of ArenaConfigTypeInfo entries, and each type names its own fields in a
 * static Describe. The getters and setters only hand values out and replace them: no range is
 * checked, nothing is sorted and nobody is told of a change. Whoever sets a value must therefore
 * keep the rules noted at the fields.
 */
#pragma once

#include "engine/engine.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"

// The leagues by name, from Bronze to Diamond. The points that each one needs are not tied to this
// order: they stand in the ArenaConfigTypeInfo entries.
NAMED_ENUM(ArenaRatingType, Bronze, Silver, Gold, Platinum, Ruby, Emerald, Diamond);

/// One league, and how its part of the board looks.
struct ArenaConfigTypeInfo {
    // Works without an instance: it hands over pointers to members, so one description fits every
    // entry.
    static void Describe(engine::Fields<ArenaConfigTypeInfo>& fields);

    engine::LocalizedString NameTitle;
    // An entry is Bronze until told otherwise, and nothing here stops two entries from naming the
    // same league.
    ArenaRatingType ArenaType = ArenaRatingType::Bronze;
    int RaitingPoint = 0;  ///< The points from which the league applies.
    engine::Ref<engine::Sprite> SpriteLeagueHeroesTitle;
    engine::Ref<engine::Sprite> SpriteLeagueCupTitle;
    engine::Color ColoringLeagueTitle;
    engine::Color ColoringLeague;
    engine::Color ColoringHeroesLeague;
};

/// The leaderboard of generated opponents.
class ArenaConfig : public engine::Asset {
public:
    static void Describe(engine::Fields<ArenaConfig>& fields);

    // Refers to the string inside the asset, so a caller that needs the old name after
    // SetNamePlayer must copy it first.
    const std::string& NamePlayer() const { return _namePlayer; }
    void SetNamePlayer(std::string value) { _namePlayer = std::move(value); }
    int PointPlayerStart() const { return _pointPlayerStart; }
    void SetPointPlayerStart(int value) { _pointPlayerStart = value; }
    int NumberPlayersStart() const { return _numberPlayersStart; }
    void SetNumberPlayersStart(int value) { _numberPlayersStart = value; }
    // Refers to the asset's own list. Replacing the list ends the life of the old entries, so
    // don't hold a reference to one across SetGlobalRatings.
    const std::vector<ArenaConfigTypeInfo>& GlobalRatings() const { return _globalRating; }
    // Takes over the list as given, without sorting: the caller must pass the leagues lowest
    // first.
    void SetGlobalRatings(std::vector<ArenaConfigTypeInfo> value) { _globalRating = std::move(value); }
    int PointsFirstFakePlayer() const { return _pointsFirstFakePlayer; }
    void SetPointsFirstFakePlayer(int value) { _pointsFirstFakePlayer = value; }

    // The ranges are returned by value. Changing one end of the result leaves the asset as it was;
    // the whole pair has to go back through the setter.
    engine::Vec2 PointsRandomStartAdd() const { return _pointsRandomStartAdd; }
    void SetPointsRandomStartAdd(engine::Vec2 value) { _pointsRandomStartAdd = value; }
    engine::Vec2 PointsRandombBattleHealthAdd() const { return _pointsRandombBattleHealthAdd; }
    void SetPointsRandombBattleHealthAdd(engine::Vec2 value) { _pointsRandombBattleHealthAdd = value; }
    engine::Vec2 PointsRandombBattleDamageAdd() const { return _pointsRandombBattleDamageAdd; }
    void SetPointsRandombBattleDamageAdd(engine::Vec2 value) { _pointsRandombBattleDamageAdd = value; }
    engine::Vec2 PointsWin() const { return _pointsWin; }
    void SetPointsWin(engine::Vec2 value) { _pointsWin = value; }
    engine::Vec2 PointsLose() const { return _pointsLose; }
    void SetPointsLose(engine::Vec2 value) { _pointsLose = value; }

    // Absences and game counts form two pairs, one for an ordinary absence and one for a long one.
    // They are set apart from each other, and nothing here makes the long absence the greater.
    int PerSecondRecalculation() const { return _perSecondRecalculation; }
    void SetPerSecondRecalculation(int value) { _perSecondRecalculation = value; }
    int CountFakePlayGameEnemy() const { return _countFakePlayGameEnemy; }
    void SetCountFakePlayGameEnemy(int value) { _countFakePlayGameEnemy = value; }
    int PerSecondRecalculationLongTime() const { return _perSecondRecalculationLongTime; }
    void SetPerSecondRecalculationLongTime(int value) { _perSecondRecalculationLongTime = value; }
    int CountFakeLongPlayGameEnemy() const { return _countFakeLongPlayGameEnemy; }
    void SetCountFakeLongPlayGameEnemy(int value) { _countFakeLongPlayGameEnemy = value; }

    int ViewDownEnemyDashboard() const { return _viewDownEnemyDashboard; }
    void SetViewDownEnemyDashboard(int value) { _viewDownEnemyDashboard = value; }
    int ViewUpEnemyDashboard() const { return _viewUpEnemyDashboard; }
    void SetViewUpEnemyDashboard(int value) { _viewUpEnemyDashboard = value; }
    float LeagueShift() const { return _leagueShift; }
    void SetLeagueShift(float value) { _leagueShift = value; }
    int OffsetLeaguePoisitonPlayer() const { return _offsetLeaguePoisitonPlayer; }
    void SetOffsetLeaguePoisitonPlayer(int value) { _offsetLeaguePoisitonPlayer = value; }
    engine::Vec4 PositionToScroll() const { return _positionToScroll; }
    void SetPositionToScroll(engine::Vec4 value) { _positionToScroll = value; }

private:
    // A new board.
    std::string _namePlayer;
    // The numbers start at zero and the league list starts empty, so a config that nobody filled
    // in describes no board.
    int _pointPlayerStart = 0;
    int _numberPlayersStart = 0;
    std::vector<ArenaConfigTypeInfo> _globalRating;  ///< The leagues, lowest first.
    int _pointsFirstFakePlayer = 0;                  ///< The strongest opponent's; the others are spread below.

    // Ranges of random amounts.
    engine::Vec2 _pointsRandomStartAdd{0};
    // Both ends start at 0, so a range left unset adds nothing.
    engine::Vec2 _pointsRandombBattleHealthAdd{0};
    engine::Vec2 _pointsRandombBattleDamageAdd{0};
    engine::Vec2 _pointsWin{0};
    engine::Vec2 _pointsLose{0};

    // Games that the opponents play while the player is away.
    int _perSecondRecalculation = 0;  ///< The absence after which they have played.
    // Goes with the shorter absence above: 2 by default, against 5 for a long one.
    int _countFakePlayGameEnemy = 2;
    int _perSecondRecalculationLongTime = 0;  ///< The absence that counts as long.
    int _countFakeLongPlayGameEnemy = 5;

    // The look of the board.
    int _viewDownEnemyDashboard = 10;  ///< Rows below the player.
    // With the 10 rows below and the player's own, the defaults span 10 + 1 + 10 = 21 rows.
    int _viewUpEnemyDashboard = 10;    ///< Rows above the player.
    // Scrolling by five rows at the default height moves the list by 5 × 170 = 850.
    float _leagueShift = 170;          ///< The height of one row, which the list scrolls by.
    int _offsetLeaguePoisitonPlayer = 4;
    engine::Vec4 _positionToScroll{0};  ///< Unused.
};
