#pragma once

#include "baker/model/model.h"
#include "baker/shapes/style.h"

namespace baker {

/// The places of the blend shapes in a vertex while a character is being built.
inline constexpr int THIN = 0;
inline constexpr int BIG = 1;

/// Lofts a list of level rings on the character's right side and mirrors it to her left. A ring that reaches across
/// her middle ends there and meets its mirror image, so one list runs from the ankles, through the hips, to the neck.
/// Each ring also has a thin and a big form, which become the blend shapes. uv.y runs from 1 at the first ring to 0.
Mesh LoftLimbs(const Recipe& rings, const Model& skeleton, const Style& style);

/// The mirror image of a skinned mesh, bound to the bones of the other side.
Mesh OtherSide(Mesh mesh, const Model& skeleton);

/// "Arm_L" for "Arm_R" and the reverse; other names stay.
std::string OtherSide(std::string bone);

}  // namespace baker
