/*
 * Works out how far a group of colliders gets when walls and other solid things deflect it. Run
 * gathers the blockers for the whole way once, then goes along it in strides, and PushOut clears
 * the overlaps after each. Every push stays in the deflection that the later strides start from,
 * which is what makes the group slide. The shapes themselves are not moved; the caller receives an
 * offset.
 */
#include "engine/physics/slide.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"

namespace engine::physics {
namespace {

/// An overlap smaller than this is rounding; undoing it would make a standing body tremble.
constexpr float TOLERATED_OVERLAP = 5e-4f;
constexpr float LONGEST_STRIDE = 0.25f;
constexpr float MOST_STRIDES = 256.0f;
constexpr int MOST_PUSHES = 4;

}  // namespace

Slide::Slide(ColliderIndex& index, std::span<Proxy* const> parts, float yieldingMass)
    : _index(index), _parts(parts), _yieldingMass(yieldingMass), _stride(LONGEST_STRIDE) {
    for (const Proxy* part : parts) {
        // Half the inner radius of the thinnest solid part: with 0.3 a stride is at most 0.15, so
        // the part's middle is still outside a face it has just met.
        if (!part->trigger) _stride = std::min(_stride, part->shape.InnerRadius() / 2.0f);
    }
}

Vec3 Slide::Run(Vec3 from, Vec3 to, std::vector<Touch>& touches) {
    FindBlockers(from, to);
    if (_candidates.empty()) return to;

    const float length = glm::distance(from, to);
    // Converting such a length to an integer below would be undefined.
    if (!std::isfinite(length)) return to;
    // At least one stride, so that a group that stays in place is still pushed out of what
    // overlaps it.
    const int strides = static_cast<int>(std::clamp(std::ceil(length / _stride), 1.0f, MOST_STRIDES));
    Vec3 deflection(0.0f);
    for (int i = strides - 1; i >= 0; --i) {
        // Counts down so that the last stride plans for exactly `to`; with four strides the first
        // is a quarter of the way.
        const Vec3 planned = to - (to - from) * (static_cast<float>(i) / static_cast<float>(strides));
        deflection += PushOut(planned + deflection, touches);
    }
    return to + deflection;
}

void Slide::FindBlockers(Vec3 from, Vec3 to) {
    _candidates.clear();
    for (Proxy* part : _parts) {
        if (part->trigger) continue;
        // A deflected way is never longer than the planned one.
        Shape reach = part->shape;
        reach.center += from;
        reach.radius += glm::distance(from, to) + _stride;
        for (Proxy* other : _index.Near(reach)) {
            // Only a dynamic body that is strictly lighter yields; one of equal mass blocks, as do
            // kinematic bodies and colliders without a body.
            const bool yields = other->body != nullptr && other->body->IsDynamic() && other->body->mass < _yieldingMass;
            if (!other->trigger && !yields && _index.CanMeet(*part, *other)) _candidates.push_back({part, other});
        }
    }
}

/// Deepest first: once out of the floor, a body is also clear of the flush edge of the next piece of floor.
Vec3 Slide::PushOut(Vec3 offset, std::vector<Touch>& touches) const {
    Vec3 push(0.0f);
    for (int i = 0; i < MOST_PUSHES; ++i) {
        // Starting at the tolerated overlap means that only deeper ones are taken; if none is,
        // `first` stays null and the loop ends.
        Touch deepest{.separation = {.distance = -TOLERATED_OVERLAP}};
        for (const Touch& candidate : _candidates) {
            Shape shape = candidate.first->shape;
            shape.center += offset + push;
            const Separation separation = Separate(shape, candidate.second->shape);
            if (separation.distance < deepest.separation.distance)
                deepest = {candidate.first, candidate.second, separation};
        }
        if (deepest.first == nullptr) break;
        // The distance is negative and the normal points to the part, so subtracting moves it out:
        // an overlap of 0.1 with a floor lifts it by 0.1.
        push -= deepest.separation.normal * deepest.separation.distance;
        touches.push_back(deepest);
    }
    return push;
}

}  // namespace engine::physics
