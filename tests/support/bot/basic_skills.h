#pragma once

#include "support/bot/skills.h"

namespace bot {

/// Goes for food and coins, and round whatever makes her thinner.
void ChoosePickups(Steering& steering);

/// Whether a consent screen or an ad lies over the middle of the game.
bool IsCoveredByService();
/// Gives consent, and sits through ads.
bool AnswerServices(Bot& bot);

}  // namespace bot
