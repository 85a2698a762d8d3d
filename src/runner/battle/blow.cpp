#include "runner/battle/blow.h"

#include "engine/core/math.h"

namespace {

constexpr float STRONG_ABOVE = 0.65f;
constexpr float SECOND_STRIKE_ABOVE = 0.5f;
/// A double, so that a strength of 0.8f is above it.
constexpr double THIRD_STRIKE_ABOVE = 0.8;

}  // namespace

Blow Blow::OfStrength(float strength) {
    Blow blow;
    blow.damage = strength;
    blow.impact = strength > STRONG_ABOVE ? STRONG_IMPACT : PLAIN_IMPACT;
    if (strength > SECOND_STRIKE_ABOVE) blow.punchStraight = static_cast<double>(strength) > THIRD_STRIKE_ABOVE ? 2 : 1;
    return blow;
}

std::string DamageText(float hitPoints) {
    return "-" + std::to_string(engine::TruncateToInt(hitPoints));
}
