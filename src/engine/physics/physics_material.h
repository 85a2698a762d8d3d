#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/core/enum.h"

namespace engine {

/// How the values of two touching surfaces make one. When the two disagree, the later in this list decides.
NAMED_ENUM(Combine, Average, Minimum, Multiply, Maximum);

struct Surface {
    float friction = 0.6f;
    float bounce = 0.0f;  ///< The share of the speed of an impact that comes back.
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    float FrictionAgainst(const Surface& other) const;
    float BounceAgainst(const Surface& other) const;
    bool operator==(const Surface&) const = default;
};

/// A surface that colliders share. They read it when they are enabled or given it.
class PhysicsMaterial final : public Asset, public Surface {
public:
    static constexpr const char* FOLDER = "surfaces";
    static void Describe(Fields<PhysicsMaterial>& fields);
};

}  // namespace engine
