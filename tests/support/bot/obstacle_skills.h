#pragma once

#include "support/bot/skills.h"

namespace bot {

/// Goes round the walls and spinners that would throw her.
void AvoidKnocks(Steering& steering);
/// Goes round the jumps and the glass that she is too heavy for.
void AvoidWeightLimits(Steering& steering);
/// Where only part of the lane has ground, keeps to that: bridges, ledges, trampolines and platforms.
void KeepToGround(Steering& steering);
/// Takes the middle lane beside a vertical wall.
void KeepBesideWall(Steering& steering);
/// Drags against her lean on a beam.
void Balance(Steering& steering);
/// Flicks to the next lane of rollers before hers ends.
void ChangeRollers(Steering& steering);

}  // namespace bot
