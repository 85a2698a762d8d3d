/*
 * Lists the fields of the arena settings by name for the engine. Each entry ties a text name to a
 * pointer to a member, which also carries the field's type. The two descriptions nest: the board's
 * `_globalRating` is a list of leagues, whose own fields are named by the league's description.
 */
#include "foundation/settings/arena_config.h"

using namespace engine;

// The text is separate from the member: renaming a member in code leaves the field's name as it
// was. The odd spellings, such as "RaitingPoint", are therefore part of the field names and not
// just of the code.
void ArenaConfigTypeInfo::Describe(Fields<ArenaConfigTypeInfo>& fields) {
    fields.Add("NameTitle", &ArenaConfigTypeInfo::NameTitle);
    fields.Add("ArenaType", &ArenaConfigTypeInfo::ArenaType);
    fields.Add("RaitingPoint", &ArenaConfigTypeInfo::RaitingPoint);
    fields.Add("SpriteLeagueHeroesTitle", &ArenaConfigTypeInfo::SpriteLeagueHeroesTitle);
    fields.Add("SpriteLeagueCupTitle", &ArenaConfigTypeInfo::SpriteLeagueCupTitle);
    fields.Add("ColoringLeagueTitle", &ArenaConfigTypeInfo::ColoringLeagueTitle);
    fields.Add("ColoringLeague", &ArenaConfigTypeInfo::ColoringLeague);
    fields.Add("ColoringHeroesLeague", &ArenaConfigTypeInfo::ColoringHeroesLeague);
}

// A new member needs its own line here, or it stays out of the description and keeps its default
// from the header. The members are private, which is why this has to be a function of the class.
void ArenaConfig::Describe(Fields<ArenaConfig>& fields) {
    fields.Add("_namePlayer", &ArenaConfig::_namePlayer);
    fields.Add("_pointPlayerStart", &ArenaConfig::_pointPlayerStart);
    fields.Add("_numberPlayersStart", &ArenaConfig::_numberPlayersStart);
    // The only field here that holds described values itself, one ArenaConfigTypeInfo for each
    // league.
    fields.Add("_globalRating", &ArenaConfig::_globalRating);
    fields.Add("_pointsFirstFakePlayer", &ArenaConfig::_pointsFirstFakePlayer);
    fields.Add("_pointsRandomStartAdd", &ArenaConfig::_pointsRandomStartAdd);
    fields.Add("_pointsRandombBattleHealthAdd", &ArenaConfig::_pointsRandombBattleHealthAdd);
    fields.Add("_pointsRandombBattleDamageAdd", &ArenaConfig::_pointsRandombBattleDamageAdd);
    fields.Add("_pointsWin", &ArenaConfig::_pointsWin);
    fields.Add("_pointsLose", &ArenaConfig::_pointsLose);
    fields.Add("_perSecondRecalculation", &ArenaConfig::_perSecondRecalculation);
    fields.Add("_countFakePlayGameEnemy", &ArenaConfig::_countFakePlayGameEnemy);
    fields.Add("_perSecondRecalculationLongTime", &ArenaConfig::_perSecondRecalculationLongTime);
    fields.Add("_countFakeLongPlayGameEnemy", &ArenaConfig::_countFakeLongPlayGameEnemy);
    fields.Add("_viewDownEnemyDashboard", &ArenaConfig::_viewDownEnemyDashboard);
    fields.Add("_viewUpEnemyDashboard", &ArenaConfig::_viewUpEnemyDashboard);
    fields.Add("_leagueShift", &ArenaConfig::_leagueShift);
    fields.Add("_offsetLeaguePoisitonPlayer", &ArenaConfig::_offsetLeaguePoisitonPlayer);
    fields.Add("_positionToScroll", &ArenaConfig::_positionToScroll);
}
