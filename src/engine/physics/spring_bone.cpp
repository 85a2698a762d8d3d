/*
 * Turns bones so that they point at simulated points, the beads, which lag behind the animated
 * pose. SwingAll normally takes a spring through ReadAnimation, up to four calls of Swing and then
 * PoseBones. Beads carry position and velocity from frame to frame, while animated places and
 * collider shapes are read anew.
 */
#include "engine/physics/spring_bone.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/scene/active_list.h"

namespace engine {
namespace {

// At 60 beats a second, a frame longer than 4/60 s swings as if it had lasted just that long,
// which bounds the work.
constexpr float MOST_BEATS_A_FRAME = 4.0f;
/// A root that has come further in a frame was placed, not moved.
constexpr float LONGEST_TRAVEL = 3.0f;
/// How far a bone may stray from its animated place, in its own lengths; keeps a tail from folding over.
constexpr float LONGEST_STRAY = 1.2f;

PerRun<ActiveList<SpringBone>> springs;

}  // namespace

void SpringCollider::Describe(Fields<SpringCollider>& fields) {
    fields.Add("direction", &SpringCollider::direction)
        .Add("center", &SpringCollider::center)
        .Add("radius", &SpringCollider::radius)
        .Add("height", &SpringCollider::height);
}

Shape SpringCollider::WorldShape() const {
    // The absolute scale keeps a mirrored object's negative factors out of the capsule's sizes.
    Shape shape = ScaledCapsule(radius, height, direction, glm::abs(Owner().WorldScale()));
    shape.center = Owner().ToWorld(center);
    shape.rotation = Owner().Rotation() * shape.rotation;
    return shape;
}

void SpringBone::Describe(Fields<SpringBone>& fields) {
    fields.Add("root", &SpringBone::root)
        .Add("damping", &SpringBone::damping)
        .Add("elasticity", &SpringBone::elasticity)
        .Add("inertia", &SpringBone::inertia)
        .Add("gravity", &SpringBone::gravity)
        .Add("colliders", &SpringBone::colliders)
        .Add("updateRate", &SpringBone::updateRate)
        .Add("weight", &SpringBone::weight);
}

void SpringBone::BeforeFirstFrame() {
    AddBeads(root ? *root : Owner(), -1, false);
}

// Goes depth first. A root with two childless bones A and B gives the beads root, A, tip of A, B,
// tip of B; A and both tips aim their parents, B does not, since a bone can point at only one
// child.
void SpringBone::AddBeads(Object& bone, int parent, bool first) {
    const int index = static_cast<int>(_beads.size());
    _beads.push_back({.parent = parent, .bone = static_cast<int>(_bones.size()), .aimsParent = first});
    _bones.emplace_back(bone);
    for (int i = 0; i < bone.ChildCount(); ++i) AddBeads(bone.Child(i), index, i == 0);
    if (bone.ChildCount() == 0) _beads.push_back({.parent = index, .aimsParent = true});
}

void SpringBone::Enabled() {
    // Positions kept from before a pause are stale, so the next frame starts from the animation
    // with no speed.
    _resting = true;
    springs->Add(*this);
}

void SpringBone::Disabled() {
    springs->Remove(*this);
}

void SpringBone::SwingAll() {
    springs->ForEach([](SpringBone& spring) { spring.FollowAnimation(); });
}

void SpringBone::FollowAnimation() {
    // The test for emptiness is needed because all_of accepts an empty list, and the code below
    // reads the first bead.
    if (_bones.empty() || !std::ranges::all_of(_bones, [](const auto& bone) { return bool(bone.Bone()); })) return;
    ReadAnimation();
    const Vec3 from = _beads[0].position;
    const Vec3 to = _beads[0].animated;
    if (_resting || weight <= 0.0f || glm::distance(from, to) > LONGEST_TRAVEL) {
        for (Bead& bead : _beads) {
            bead.position = bead.animated;
            bead.velocity = Vec3(0.0f);
        }
        _resting = false;
        return;
    }

    _shapes.clear();
    for (const auto& collider : colliders) {
        if (collider && collider->IsEnabled()) _shapes.push_back(collider->WorldShape());
    }
    // At 60 beats a second, a frame of 1/40 s is 1.5 beats, done as two swings of 0.75. With no
    // time passed there are no swings, hence no division by zero, and PoseBones still applies the
    // old positions.
    const float beats = std::min(Time::Delta() * updateRate, MOST_BEATS_A_FRAME);
    const float swings = std::ceil(beats);
    for (int i = 0; i < static_cast<int>(swings); ++i) {
        Swing(beats / swings, glm::mix(from, to, static_cast<float>(i + 1) / swings));
    }
    PoseBones();
}

void SpringBone::ReadAnimation() {
    // All overrides go before any place is read, since a bone's place depends on those above it.
    for (auto& bone : _bones) bone.Undo();
    for (Bead& bead : _beads) {
        const Object& bone = *_bones[bead.bone >= 0 ? bead.bone : _beads[bead.parent].bone].Bone();
        // A tip carries on from the last bone as that does from its parent.
        bead.animated = bead.bone >= 0 ? bone.Position() : bone.ToWorld(bone.LocalPosition());
    }
}

void SpringBone::Swing(float beats, Vec3 rootPosition) {
    const Vec3 followed = (rootPosition - _beads[0].position) * inertia;
    // The power makes the loss independent of the step: with damping 0.1, two half beats keep
    // 0.949 each, together the 0.9 of a whole one.
    const float kept = std::pow(1.0f - std::clamp(damping, 0.0f, 1.0f), beats);
    const float pull = std::min(elasticity * beats * beats, 1.0f);
    _beads[0].position = rootPosition;

    for (Bead& bead : std::span(_beads).subspan(1)) {
        const Bead& parent = _beads[bead.parent];
        const Vec3 offset = bead.animated - parent.animated;
        const Vec3 rest = parent.position + offset;
        const float length = glm::length(offset);
        // Measuring speed from here keeps the travel shared through inertia out of the velocity.
        const Vec3 start = bead.position + followed;

        Vec3 position = glm::mix(start + (bead.velocity * kept + gravity * beats) * beats, rest, pull);
        position = rest + ClampLength(position - rest, length * LONGEST_STRAY * weight);
        for (const Shape& shape : _shapes) {
            const Separation separation = Separate({.center = position, .radius = LEAST_SHAPE_SIZE}, shape);
            position -= separation.normal * std::min(separation.distance, 0.0f);
        }
        // Restoring the length comes after the limit and the colliders, because bones turn but
        // never stretch. The velocity then reflects all of these corrections.
        bead.position = parent.position + Normalized(position - parent.position) * length;
        bead.velocity = (bead.position - start) / beats;
    }
}

void SpringBone::PoseBones() {
    // A bead that aims comes directly after its parent, so all bones above have turned by the time
    // the end's present place is read.
    for (const Bead& bead : _beads) {
        if (!bead.aimsParent) continue;
        const Bead& parent = _beads[bead.parent];
        physics::BoneOverride& bone = _bones[parent.bone];
        const Object& object = *bone.Bone();
        const Vec3 end = bead.bone >= 0 ? _bones[bead.bone].Bone()->Position() : object.ToWorld(object.LocalPosition());
        bone.SetRotation(RotationBetween(end - object.Position(), bead.position - parent.position) * object.Rotation());
    }
}

}  // namespace engine
