/*
 * Tests two ways of moving bones by physics: a puppet whose bodies follow, or take over from, an
 * animated skeleton, and spring bones that trail behind their parent. The puppet tests move the
 * owner or turn single bones as an animation would, then change mode, alive, pinWeight and
 * mappingWeight and compare bodies with bones. The spring tests shift the whole object and watch
 * the tip of a short tail relative to it.
 */
#include "engine/physics/joint.h"
#include "engine/physics/puppet.h"
#include "engine/physics/spring_bone.h"
#include "physics_test.h"

using namespace engine;

namespace {

class PuppetTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Floor(1000);
        girl = Object::Create("Girl");
        const auto rig = Object::Create("Rig", girl);
        // Places the bone in world space after parenting it, so the heights given below are world
        // heights whatever the parent's turn.
        const auto bone = [](const char* name, const Ref<Object>& parent, Vec3 at) {
            const auto made = Object::Create(name, parent);
            made->SetPosition(at);
            return made;
        };
        const auto chain = [&](const Ref<Object>& parent, float x, Vec3 heights) {
            const auto upper = bone("Upper", parent, {x, heights[0], 0});
            // Limbs on the left get an upper bone turned half round, so their local axes differ
            // from the right's while the joints stand at mirrored places. The turn comes before
            // the lower bones are made, which would otherwise be swung along with it.
            if (x < 0) upper->SetEuler({180, 0, 0});
            const auto lower = bone("Lower", upper, {x, heights[1], 0});
            return LimbBones{upper, lower, bone("End", lower, {x, heights[2], 0})};
        };
        setup = {.rig = rig, .pelvis = bone("Hips", rig, {0, 0.92f, 0}), .mass = 7500, .tag = "Enemy"};
        setup.spine = bone("Spine", setup.pelvis, {0, 1.18f, 0});
        setup.head = bone("Head", setup.spine, {0, 1.47f, 0});
        setup.leftLeg = chain(setup.pelvis, -0.1f, {0.87f, 0.49f, 0.12f});
        setup.rightLeg = chain(setup.pelvis, 0.1f, {0.87f, 0.49f, 0.12f});
        setup.leftArm = chain(setup.spine, -0.18f, {1.32f, 1.08f, 0.86f});
        setup.rightArm = chain(setup.spine, 0.18f, {1.32f, 1.08f, 0.86f});
        puppet = Puppet::Create(setup);
        hips = puppet->BodyOf(setup.pelvis);
        // A second collider on one body, which the count of trigger events has to include.
        puppet->BodyOf(setup.leftLeg.upper)->Owner().Add<SphereCollider>()->SetRadius(0.06f);
    }

    // Moves the owner at the start of each physics step, as an animated flight would, so the
    // bodies have to get their velocity from being carried along.
    void Fly(Vec3 velocity, int steps) {
        Steps(steps, [&] { girl->SetPosition(girl->Position() + velocity * Time::STEP); });
    }

    /// How far the bodies are from the bones that show them.
    float WidestGap() const {
        float gap = 0;
        for (const auto& bone : {setup.head, setup.leftLeg.end, setup.rightLeg.end, setup.leftArm.end}) {
            gap = std::max(gap, glm::distance(bone->Position(), puppet->BodyOf(bone)->Position()));
        }
        return gap;
    }

    Ref<Object> girl;
    PuppetSetup setup;
    Ref<Puppet> puppet;
    Ref<Rigidbody> hips;
};

TEST_F(PuppetTest, FliesThroughTriggersLandsLimpSettlesAndGetsUp) {
    EXPECT_EQ(hips->Owner().Child(1).Get<Rigidbody>(), puppet->BodyOf(setup.rightLeg.upper));
    EXPECT_TRUE(hips->Owner().Child(0).Get<Joint>());
    const auto tile = Box("Tile", {0, 5, 100}, {4, 20, 0.1f}, true)->Add<ContactLog>();
    tile->onEnter = [](Collider& other) { EXPECT_EQ(other.Owner().Tag(), "Enemy"); };
    Fly({0, 4, 80}, 100);
    Fly({0, -15, 60}, 20);
    // One enter and one exit for each collider: one on each body, and the extra sphere on the left
    // thigh. At 80 units a second a step covers 1.6, sixteen times the tile's thickness.
    EXPECT_EQ(tile->events.size(), 2 * (puppet->Bodies().size() + 1));
    EXPECT_NEAR(hips->Velocity().z, 60, 0.1f);

    puppet->mode = PuppetMode::Active;
    puppet->alive = false;
    Steps(60, [&] {
        for (const auto& body : puppet->Bodies()) ASSERT_GT(body->Position().y, -0.15f) << body->Owner().Name();
    });
    // Nothing moves the owner any more, so the lead comes from the speed the bodies kept when they
    // went limp.
    EXPECT_GT(hips->Position().z, girl->Position().z + 3);

    // The owner is brought to the ragdoll, which must not notice.
    const Vec3 lying = hips->Position();
    girl->SetPosition({lying.x, 0, lying.z});
    hips->SetPosition(lying);
    EXPECT_TRUE(RunUntil([&] { return glm::length(hips->Velocity()) < 0.1f; }, 3));
    EXPECT_TRUE(RunUntil([&] { return hips->IsSleeping(); }, 5));
    EXPECT_LT(setup.head->Position().y, 0.6f);
    EXPECT_LT(WidestGap(), 0.03f);

    puppet->alive = true;
    girl->SetPosition({hips->Position().x, 0, hips->Position().z});
    // Getting up fades over 31 frames from bones shown by the bodies to bodies held on the
    // animation; at frame 15 both weights are 0.5.
    for (int frame = 0; frame <= 30; ++frame) {
        puppet->pinWeight = frame / 30.0f;
        puppet->mappingWeight = 1 - puppet->pinWeight;
        Step();
    }
    Steps(3);
    EXPECT_THAT(setup.head->Position() - girl->Position(), IsNear(Vec3(0, 1.47f, 0), 1e-3f));
    EXPECT_LT(WidestGap(), 1e-3f);
    EXPECT_LT(glm::length(hips->Velocity()), 0.1f);
}

TEST_F(PuppetTest, HalfPinnedItHitsAWallAndReturnsToTheAnimation) {
    const auto wall = Box("Wall", {0, 2, 10.9f}, {6, 4, 1})->Add<ContactLog>();
    // 20 steps of 0.5 leave the owner at Z 10, just short of the wall's face at 10.4, and the
    // bodies arrive there with a speed of 25.
    Fly({0, 0, 25}, 20);
    puppet->mode = PuppetMode::Active;
    puppet->pinWeight = 0.75f;
    setup.rightArm.upper->SetLocalEuler({0, 0, 60});
    Steps(60);
    EXPECT_THAT(wall->events, testing::Contains("hit Hips"));
    EXPECT_THAT(hips->Position(), IsNear(Vec3(0, 0.92f, 10), 0.1f));
    // The arm is 0.46 long from a shoulder at X 0.18, so raised by 60 degrees its end is near 0.18
    // + 0.46 * 0.87 = 0.58.
    EXPECT_GT(setup.rightArm.end->Position().x, 0.45f);
    EXPECT_LT(glm::length(hips->Velocity()), 0.1f);
}

TEST_F(PuppetTest, MusclesBendTheJointsAndKneesBendOnlyBackwards) {
    // Without pinning the puppet falls through the whole test, about 20 units in its two seconds,
    // so it starts far above the floor.
    girl->SetPosition({0, 200, 0});
    Steps(2);
    puppet->mode = PuppetMode::Active;
    puppet->pinWeight = 0;
    // Keeps the bodies from writing to the bones, so the angle set on the knee stays the muscles'
    // target.
    puppet->mappingWeight = 0;
    const auto kneeAfter = [&](float degrees) {
        setup.rightLeg.lower->SetLocalEuler({degrees, 0, 0});
        Steps(50);
        // DeltaAngle makes the angle signed: 355 reads as -5, which the bound on the backward bend
        // relies on.
        return DeltaAngle(0, puppet->BodyOf(setup.rightLeg.lower)->Owner().LocalEuler().x);
    };
    EXPECT_NEAR(kneeAfter(70), 70, 8);
    EXPECT_NEAR(kneeAfter(-70), 5, 8) << "a limit stops a fast limb up to a step early";
}

class SpringBoneTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        body = Spawn(R"(
children:
  - {name: Ball, position: [0, -0.6, -0.5], components: [{SpringCollider: {radius: 0.4}}]}
  - name: Tail
    components: [{SpringBone: {damping: 0.2, elasticity: 0.1, updateRate: 45}}]
    children: [{name: Middle, position: [0, 0, -0.3], children: [{name: Tip, position: [0, 0, -0.3]}]}]
)");
        spring = body->GetInChildren<SpringBone>();
        // Lets the spring run once in its rest pose before a test moves the object.
        Step();
    }

    Vec3 Tip() const { return body->Find("**/Tip")->Position() - body->Position(); }
    void Dodge() {
        // Ten steps carry the object 0.5 to the right, which leaves the tip behind at a negative
        // X.
        Steps(10, [&] { body->SetPosition(body->Position() + RIGHT * 0.05f); });
    }

    const Vec3 REST{0, 0, -0.6f};
    Ref<Object> body;
    Ref<SpringBone> spring;
};

TEST_F(SpringBoneTest, TrailsAndSwingsBackUnlessWeightless) {
    Dodge();
    EXPECT_LT(Tip().x, -0.1f);
    RunFor(3);
    EXPECT_THAT(Tip(), IsNear(REST, 1e-3f));
    spring->weight = 0;
    Dodge();
    EXPECT_THAT(Tip(), IsNear(REST, 1e-5f));
}

TEST_F(SpringBoneTest, DroopsOntoItsColliders) {
    spring->gravity = {0, -0.1f, 0};
    RunFor(2);
    const Vec3 ball = body->Find("Ball")->Position();
    // No collider is listed yet, so the tip sinks into the ball, whose radius is 0.4.
    EXPECT_LT(glm::distance(Tip(), ball), 0.35f);
    // A step without weight puts the tail back in its rest pose, about 0.61 from the ball's
    // centre, so it next meets the surface from outside.
    spring->weight = 0;
    Step();
    spring->weight = 1;
    spring->colliders = {body->GetInChildren<SpringCollider>()};
    RunFor(2);
    EXPECT_NEAR(glm::distance(Tip(), ball), 0.4f, 0.02f);
}

}  // namespace
