#pragma once

#include "engine/core/enum.h"

/// How the player's blows in a battle are timed: by the swinging power gauge, or by the tap aim.
NAMED_ENUM(FinishType, AssFight, PalmFight);
