/*
 * Samples the road's normal with a ray straight down, for a limited time after a contact begins or
 * ends. Collision events cast from the centre of her own collider, and Update casts from her
 * position while no contact is held.
 */
#include "player/movement/surface_slider.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"

using namespace engine;

namespace {
constexpr float RAY_LENGTH = 20;
constexpr const char* GROUND_LAYER = "Road";
}  // namespace

void SurfaceSlider::Describe(Fields<SurfaceSlider>& fields) {
    fields.Add("_durationCollisionStay", &SurfaceSlider::_durationCollisionStay);
}

void SurfaceSlider::CollisionEntered(const Collision& collision) {
    _lastCollision = collision.other;
    if (SampleGround(collision.own->WorldBounds().Center())) _timeCollisionStay = Time::Now();
}

void SurfaceSlider::CollisionStayed(const Collision& collision) {
    _lastCollision = collision.other;
    if (IsSampling()) SampleGround(collision.own->WorldBounds().Center());
}

void SurfaceSlider::CollisionExited(const Collision& collision) {
    // Leaving an older collider changes nothing once a newer one has been touched, as when she
    // crosses from one piece to the next.
    if (collision.other != _lastCollision) return;
    _lastCollision = nullptr;
    _timeCollisionStay = Time::Now();
}

void SurfaceSlider::Update() {
    if (IsSampling() && !_lastCollision) SampleGround(Owner().Position());
}

bool SurfaceSlider::SampleGround(Vec3 from) {
    const std::optional<RayHit> hit = Physics::CastRay(from, DOWN, RAY_LENGTH, LayerMask::Named(GROUND_LAYER));
    // A miss keeps the former normal, so directions are still laid onto the last road found.
    if (hit) _normal = hit->normal;
    return hit.has_value();
}
