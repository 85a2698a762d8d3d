#pragma once

#include "support/bot/skills.h"

namespace bot {

/// Keeps clear of the hip rivals whom she is too small for.
void AvoidStrongRivals(Steering& steering);
/// Passes a boxer where she won't be when they meet.
void DodgeBoxers(Steering& steering);

}  // namespace bot
