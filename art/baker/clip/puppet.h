#pragma once

#include "baker/clip/controls.h"
#include "baker/model/skeleton.h"

namespace baker {

/// Turns the controls into a pose of the skeleton's bones: it bends legs and arms to reach their marks, lowers the
/// hips until the feet can, and keeps the body out of the floor. Every pose names the same bones.
Pose SolvePose(const Model& skeleton, const Controls& controls);

}  // namespace baker
