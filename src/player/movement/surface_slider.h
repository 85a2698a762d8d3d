#pragma once

#include "engine/engine.h"

/// Keeps the normal of the road under the girl, and lays directions onto it.
class SurfaceSlider : public engine::Component {
public:
    static void Describe(engine::Fields<SurfaceSlider>& fields);

    /// Zero until she has first been over the road.
    engine::Vec3 Normal() const { return _normal; }
    void SetNormal(engine::Vec3 normal) { _normal = normal; }
    engine::Vec3 Project(engine::Vec3 forward) const { return forward - _normal * glm::dot(forward, _normal); }

    void CollisionEntered(const engine::Collision& collision) override;
    void CollisionStayed(const engine::Collision& collision) override;
    void CollisionExited(const engine::Collision& collision) override;

private:
    void Update() override;
    bool IsSampling() const { return engine::Time::Now() - _timeCollisionStay < _durationCollisionStay; }
    bool SampleGround(engine::Vec3 from);

    float _durationCollisionStay = 1;  ///< How long after a change of contact the ground is still sampled.
    engine::Vec3 _normal;
    float _timeCollisionStay = 0;
    engine::Ref<engine::Collider> _lastCollision;
};
