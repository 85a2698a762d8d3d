#pragma once

#include <vector>

#include "engine/physics/bone_override.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// A capsule that spring bones stay out of. Nothing else notices it.
class SpringCollider : public Component {
public:
    static void Describe(Fields<SpringCollider>& fields);
    Shape WorldShape() const;

    Axis direction = Axis::Y;
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 0.0f;
};

/// Lets the bones below a root trail behind their animation and swing back: tails, plaits, ears. The shares below
/// are for each of `updateRate` beats a second, so the motion is the same at any frame rate.
class SpringBone : public Component {
public:
    static void Describe(Fields<SpringBone>& fields);
    static void SwingAll();

    Ref<Object> root;         ///< Its own object when empty. Read once, before the first frame.
    float damping = 0.1f;     ///< The share of its speed that a bone loses.
    float elasticity = 0.1f;  ///< The share of the way back to the animated pose that it is pulled.
    float inertia = 0.0f;     ///< The share of the root's travel that it follows without lagging.
    Vec3 gravity{0.0f};       ///< In metres a beat, each beat: 0.005 is about the earth's.
    std::vector<Ref<SpringCollider>> colliders;
    float updateRate = 60.0f;
    float weight = 1.0f;  ///< 0 shows the animation alone.

private:
    /// The place of a bone, or the tip of a last one.
    struct Bead {
        int parent = -1;
        Vec3 animated{0.0f};
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        int bone = -1;            ///< None for a tip.
        bool aimsParent = false;  ///< It is the first below its parent, which turns to point at it.
    };

    void BeforeFirstFrame() override;
    void Enabled() override;
    void Disabled() override;

    void FollowAnimation();
    void AddBeads(Object& bone, int parent, bool first);
    void ReadAnimation();
    void Swing(float beats, Vec3 rootPosition);
    void PoseBones();

    std::vector<physics::BoneOverride> _bones;
    std::vector<Bead> _beads;  ///< Parents first.
    std::vector<Shape> _shapes;
    bool _resting = true;  ///< The beads have yet to be put where the animation is.
};

}  // namespace engine
