#pragma once

#include <vector>

#include "engine/physics/puppet.h"

namespace engine::physics {

/// A body of a ragdoll and the bone that it stands for.
struct RagdollLimb {
    Ref<Object> bone;
    Ref<Rigidbody> body;
    int parent = -1;
};

/// Makes kinematic, jointed bodies below `holder` in the shape and the present pose of the biped's bones, each a
/// child of the one it hangs on. The pelvis comes first, and the thighs are its first two children.
std::vector<RagdollLimb> BuildRagdoll(const PuppetSetup& setup, Object& holder);

}  // namespace engine::physics
