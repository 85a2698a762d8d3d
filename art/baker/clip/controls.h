#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "baker/core/recipe.h"

namespace baker {

/// The handles by which a character is posed; art/clips/README.md says what their numbers mean.
/// Each left one is followed by its right one.
enum Control { Move, Turn, Ground, Hips, Pelvis, Chest, Head, Shrug, Carry, FootL, FootR, ArmL, ArmR, HoldL, HoldR };

inline constexpr int CONTROL_COUNT = HoldR + 1;

/// The numbers of one control. Those that a recipe leaves out are zero.
using Numbers = std::array<float, 6>;

/// A whole pose.
using Controls = std::array<Numbers, CONTROL_COUNT>;

/// Part of a pose.
using ControlChanges = std::array<std::optional<Numbers>, CONTROL_COUNT>;

/// The controls that a map names. Keys that are neither controls nor among the space-separated `otherKeys` fail.
ControlChanges ReadControls(const Recipe& recipe, std::string_view otherKeys);

/// The same pose with left and right exchanged.
Controls Mirrored(Controls controls);

}  // namespace baker
