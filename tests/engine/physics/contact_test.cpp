/*
 * Checks which contacts are reported, to whom and how often, and what rays and overlap queries
 * see. Contact tests move or switch objects, run physics steps and read the event lists their
 * ContactLogs gathered. Query tests run no step at all, so a moved, scaled or switched collider
 * must be seen at once.
 */
#include "physics_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, EveryKindOfMoverCrossesAThinTriggerOnceAtFullSpeed) {
    const auto gate = Box("Gate", {0, 0, 5.1f}, {4, 4, 0.01f}, true)->Add<ContactLog>();
    for (const char* components : {"{SphereCollider: {radius: 0.02}}, {Rigidbody: {gravity: false}}",
                                   "{BoxCollider: {size: 0.04}}, {Rigidbody: {kinematic: true}}",
                                   "{SphereCollider: {radius: 0.02, trigger: true}}, {Rigidbody: {kinematic: true}}",
                                   "{CapsuleCollider: {radius: 0.02}}"}) {
        const auto mover = Spawn(fmt::format("{{name: Mover, components: [ContactLog, {}]}}", components));
        // Each move of 0.32 is 32 times the gate's thickness: the fifteenth ends at Z 4.8, in
        // front of it, and the sixteenth at 5.12. Thirty moves end at 9.6, well behind.
        Steps(30, [&] { mover->SetPosition(mover->Position() + FORWARD * 0.32f); });
        EXPECT_THAT(mover->Get<ContactLog>()->events, ElementsAre("enter Gate", "exit Gate")) << components;
        // The gate serves all the movers, so its list is emptied for the next one.
        EXPECT_THAT(std::exchange(gate->events, {}), ElementsAre("enter Mover", "exit Mover")) << components;

        // Back from 9.6 to 0 in one go: the gate lies between, but such a jump is not swept like
        // the short moves.
        mover->SetPosition({});
        Steps(2);
        EXPECT_THAT(gate->events, IsEmpty()) << "a long jump touches nothing on its way";
        mover->DestroyNow();
    }
}

TEST_F(ContactTest, StayFiresAtRestAndSwitchingSendsEnterButNoExit) {
    Floor();
    const auto zone = Box("Zone", {}, Vec3(3), true);
    const auto log = zone->Add<ContactLog>();
    const auto runner = Runner();
    Steps(200);
    EXPECT_TRUE(runner->IsSleeping());
    // The first of the 200 steps enters and the other 199 stay, including those after the runner
    // fell asleep.
    EXPECT_EQ(log->stays, 199);

    // Switching the trigger off sends no exit, yet switching it on again over the same runner
    // counts as a new enter. Destroying the runner afterwards is silent too.
    zone->Get<Collider>()->SetEnabled(false);
    Steps(3);
    zone->Get<Collider>()->SetEnabled(true);
    Steps(1);
    runner->Owner().Destroy();
    Steps(3);
    EXPECT_THAT(log->events, ElementsAre("enter Runner", "enter Runner")) << "and nothing of the floor";
}

TEST_F(ContactTest, ChildCollidersReportToTheirBodyAndLayersFilter) {
    const auto body = Spawn(R"(
components: [{Rigidbody: {kinematic: true}}, ContactLog]
children:
  - {name: Hand, components: [SphereCollider, ContactLog]}
  - {name: Ghost, layer: GuestUI, components: [SphereCollider]}
)");
    const auto zone = Box("Zone", {}, Vec3(3), true)->Add<ContactLog>();
    Steps(2);
    // The zone is told of the collider's own object, not of the body above it, while both the hand
    // and its body hear of the zone. Ghost, on the GuestUI layer, reports nothing.
    EXPECT_THAT(zone->events, ElementsAre("enter Hand"));
    EXPECT_THAT(body->Get<ContactLog>()->events, ElementsAre("enter Zone"));
    EXPECT_THAT(body->Find("Hand")->Get<ContactLog>()->events, ElementsAre("enter Zone"));
}

TEST_F(ContactTest, CallbacksMayDestroyAnythingAndThrow) {
    const auto runner = Runner();
    const auto log = runner->Get<ContactLog>();
    const auto first = Box("First", {}, Vec3(1), true);
    const auto second = Box("Second", {}, Vec3(1), true);
    Box("Third", {}, Vec3(1), true);
    // Whichever of First and Second comes first removes both, so the other must not be reported
    // and just one error is kept. Third then destroys the runner from within its own callback, and
    // the step must go on without it.
    log->onEnter = [&](Collider& other) {
        if (other.Owner().Name() == "Third") return runner->Owner().DestroyNow();
        first->DestroyNow();
        second->SetActive(false);
        throw std::runtime_error("spilled");
    };
    Steps(3);
    EXPECT_FALSE(runner);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("spilled")));
}

TEST_F(ContactTest, RaysSeeThisInstant) {
    const LayerMask road = LayerMask::Named("Road");
    // The direction is three units long on purpose: the reach of 4 and the distance returned are
    // in world units, not multiples of it.
    const auto cast = [&](LayerMask layers) { return Physics::CastRay({0, 1, 0}, DOWN * 3.0f, 4, layers); };
    Runner();
    EXPECT_FALSE(cast(LayerMask::All())) << "it starts inside her";

    const auto floor = Floor();
    EXPECT_FALSE(cast(road));
    floor->SetLayer(Layer::Named("Road"));
    ASSERT_TRUE(cast(road));
    EXPECT_EQ(cast(road)->normal, UP);
    EXPECT_EQ(cast(road)->collider, floor->Get<Collider>());

    floor->SetPosition({0, -2.5f, 0});
    // The floor's top is now at -2, and the ray starts at 1. Moved to -4 its top is at -3.5, 4.5
    // away and out of reach.
    EXPECT_FLOAT_EQ(cast(road).value().distance, 3);
    floor->SetPosition({0, -4, 0});
    EXPECT_FALSE(cast(road));
    floor->SetPosition({0, -1, 0});
    floor->Get<Collider>()->SetTrigger(true);
    EXPECT_TRUE(cast(road));
    EXPECT_FALSE(Physics::CastRay(UP, DOWN, 4, road, Triggers::Ignore));
    floor->SetActive(false);
    EXPECT_FALSE(cast(road));
}

TEST_F(ContactTest, ShapesFollowTheScaleAndTurnOfTheirObjects) {
    const struct {
        // The nearest points follow from the scale. The box reaches 1 * 3; the sphere's centre
        // moves to 3 and its radius takes the largest scale, 3, making 6; the capsule along X
        // reaches 2 * 3. The upright capsule's radius takes the larger of the scales across it,
        // 0.5 * 3 = 1.5.
        const char* collider;
        Vec3 point;
        Vec3 normal;
    } cases[] = {
        // The object's X lies along the world's -Z, and is scaled by 3.
        {"BoxCollider: {size: [2, 1, 1]}", {0, 0, -3}, BACK},
        {"SphereCollider: {radius: 1, center: [1, 0, 0]}", {0, 0, -6}, BACK},
        {"CapsuleCollider: {radius: 0.5, height: 4, direction: X}", {0, 0, -6}, BACK},
        {"CapsuleCollider: {radius: 0.5, height: 4}", {0, 0, -1.5f}, BACK},
    };
    for (const auto& [collider, point, normal] : cases) {
        const auto object =
            Spawn(fmt::format("{{rotation: [0, 90, 0], scale: [3, 2, 1], components: [{{{}}}]}}", collider));
        const auto hit = Physics::CastRay({0, 0, -10}, FORWARD, 20, LayerMask::All());
        ASSERT_TRUE(hit) << collider;
        EXPECT_THAT(hit->point, IsNear(point, 1e-4f)) << collider;
        EXPECT_THAT(hit->normal, IsNear(normal, 1e-4f)) << collider;
        EXPECT_NEAR(object->Get<Collider>()->WorldBounds().min.z, point.z, 1e-4f) << collider;
        // A probe of radius 1 centred 0.9 before the surface reaches 0.1 into it; centred 1.1
        // before, it stops 0.1 short.
        EXPECT_EQ(Physics::Overlapping({.center = point + BACK * 0.9f, .radius = 1}, LayerMask::All()).size(), 1u);
        EXPECT_THAT(Physics::Overlapping({.center = point + BACK * 1.1f, .radius = 1}, LayerMask::All()), IsEmpty());
        object->DestroyNow();
    }
}

}  // namespace
