/*
 * Pairs each tuning field of the avatar with a name string, one entry per member.
 */
#include "foundation/settings/player_meta_config.h"

using namespace engine;

namespace Shimrea {

// The compiler checks the member pointer but not the string, so after a member is renamed the two
// can differ without an error.
void PlayerMetaConfig::Describe(Fields<PlayerMetaConfig>& fields) {
    fields.Add("_speedPlayer", &PlayerMetaConfig::_speedPlayer);
    fields.Add("_speedTurn", &PlayerMetaConfig::_speedTurn);
    fields.Add("_walkMagnitude", &PlayerMetaConfig::_walkMagnitude);
    fields.Add("_walkDontMagnitude", &PlayerMetaConfig::_walkDontMagnitude);
    fields.Add("_durationFirstTutorial", &PlayerMetaConfig::_durationFirstTutorial);
    fields.Add("_durationMoveTutorial", &PlayerMetaConfig::_durationMoveTutorial);
    fields.Add("_durationAdministration", &PlayerMetaConfig::_durationAdministration);
    fields.Add("_bottleWithMyself", &PlayerMetaConfig::_bottleWithMyself);
}

}  // namespace Shimrea
