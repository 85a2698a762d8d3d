/*
 * Works out the friction and bounce of a contact from the two surfaces that meet.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

namespace engine {
namespace {

float Combined(float first, float second, Combine rule) {
    if (rule == Combine::Average) return (first + second) / 2.0f;
    if (rule == Combine::Multiply) return first * second;
    return rule == Combine::Minimum ? std::min(first, second) : std::max(first, second);
}

}  // namespace

float Surface::FrictionAgainst(const Surface& other) const {
    // This compares the enumerators by their order, so reordering `Combine` changes which rule
    // wins. Friction 0.6 with Average against 0.5 with Multiply gives 0.3, whichever surface is
    // asked.
    return Combined(friction, other.friction, std::max(frictionCombine, other.frictionCombine));
}

float Surface::BounceAgainst(const Surface& other) const {
    return Combined(bounce, other.bounce, std::max(bounceCombine, other.bounceCombine));
}

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
    fields.Add("friction", &Surface::friction)
        .Add("bounce", &Surface::bounce)
        .Add("frictionCombine", &Surface::frictionCombine)
        .Add("bounceCombine", &Surface::bounceCombine);
}

}  // namespace engine
