#pragma once

#include "support/bot/skills.h"

namespace bot {

/// How well the bot times its blows.
enum class Form { Best, Worst };

/// Stops the power gauge of a battle on its strongest, or weakest, sector.
ScreenSkill TimeGauge(Form form);
/// Stops both sweeps of the tap aim on the target, or far from it.
ScreenSkill TimeAim(Form form);
/// Stops the wheel of a won battle on this multiplier.
ScreenSkill StopWheelOn(int multiplier);

}  // namespace bot
