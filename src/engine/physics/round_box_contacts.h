#pragma once

class btCollisionDispatcher;

namespace engine::physics {

/// Makes the solver find the contacts of spheres and capsules with boxes by the closed forms of shape.h.
void UseExactRoundBoxContacts(btCollisionDispatcher& dispatcher);

}  // namespace engine::physics
