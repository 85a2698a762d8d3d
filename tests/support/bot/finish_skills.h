#pragma once

#include "support/bot/skills.h"

namespace bot {

/// Stops the gauge of the finish run on its best sector.
bool StopFinishGauge(Bot& bot);

}  // namespace bot
