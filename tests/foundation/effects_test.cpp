#include "engine/physics/rigidbody.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "screens/menu/currency_counters.h"
#include "support/play_test.h"

using namespace engine;

namespace {

class EffectsTest : public PlayTest {
protected:
    /// Lets an effect loose in the middle of the canvas that shows the icon.
    static Ref<Particles> Throw(const std::string& effect, Object& icon) {
        return Instantiate(Assets::Load<Template>(effect), {icon.GetInParents<Canvas>()->Owner()})->Get<Particles>();
    }
};

TEST_F(EffectsTest, EachCurrencyFliesToItsCounterAndLeavesTheIconAsItWas) {
    OpenLevelAfter(0);
    const Ref<Object> canvas = Scenes::FindNamed("Canvas");
    for (const char* counter : {"ui/parts/hammers", "ui/parts/dollars"}) {
        Instantiate(Assets::Load<Template>(counter), {canvas});
    }
    RunFor(1);

    for (const auto& [effect, icon, punch] :
         {std::tuple{"effects/ui_coins", Scenes::Find<CoinsCounter>()->CoinPosition(), 1.7f},
          {"effects/ui_hammers", Scenes::Find<HammersCounter>()->HammerPosition(), 2.0f},
          {"effects/ui_dollars", Scenes::Find<DollatsCounter>()->DollarPosition(), 2.0f}}) {
        SCOPED_TRACE(effect);
        const Ref<Particles> particles = Throw(effect, *icon);
        ASSERT_TRUE(RunUntil([&] { return icon->LocalScale().x > 1.01f; }, 2));
        // The icon starts to recover in the frame of the punch.
        EXPECT_NEAR(icon->LocalScale().x, Lerp(punch, 1.0f, 20 * static_cast<float>(FRAME)), 0.01f);

        particles->Owner().SetActive(false);
        EXPECT_EQ(icon->LocalScale(), Vec3(1));
    }
}

TEST_F(EffectsTest, AGoalInTheWorldSwallowsAtMostFiftyAndAMissingOneSteersNothing) {
    Spawn("{name: Jar, position: [10, 0, 0]}");
    const auto spawnFor = [this](const char* goal) {
        return Spawn(fmt::format("components:\n  - Particles: {{burst: 70, speed: 0, lifetime: 2}}\n"
                                 "  - ParticleSystem3DTargetGoal_FX: {{particleSystem1: ., _targetName: {}, "
                                 "vibration: vibration/light}}",
                                 goal))
            ->Get<Particles>();
    };
    const Ref<Particles> steered = spawnFor("Jar");
    const Ref<Particles> lost = spawnFor("Nothing");
    RunFor(0.6);
    ASSERT_EQ(steered->Live().size(), 50u);
    EXPECT_GT(steered->Live().front().position.x, 1);
    RunFor(1);
    EXPECT_TRUE(steered->Live().empty());
    ASSERT_EQ(lost->Live().size(), 70u);
    EXPECT_EQ(lost->Live().front().position, Vec3(0));
}

TEST_F(EffectsTest, PropellersTurnOnlyWhenThereAreFour) {
    for (const auto& [propellers, degrees] : {std::pair{"./A, ./B, ./C, ./D", 45.0f}, {"./A, ./B, ./C", 0.0f}}) {
        const Ref<Object> drone =
            Spawn(fmt::format("components: [{{DronePropellersRotator: {{propellers: [{}], velocity: 90}}}}]\n"
                              "children: [{{name: A}}, {{name: B}}, {{name: C}}, {{name: D}}]",
                              propellers));
        Step(30);
        EXPECT_NEAR(drone->Find("A")->LocalEuler().y, degrees, 0.1f);
    }
}

TEST_F(EffectsTest, AFigureKeepsItsOwnJointsWhateverTheClipMoves) {
    const Ref<Object> figure = Spawn(R"(
components:
  - Animator: {controller: {states: {Play: {clip: {loop: true, tracks: {"Hips:position.y": {0: 2, 1: 2}, "Hips/Knee:position.y": {0: 5, 1: 5}}}}}}}
  - AnimationCorrect: {hips: ./Hips, hipsScl: 0.5}
children: [{name: Hips, children: [{name: Knee, position: [0, -0.4, 0]}]}]
)");
    Step(5);
    EXPECT_FLOAT_EQ(figure->Find("Hips")->LocalPosition().y, 1);
    EXPECT_FLOAT_EQ(figure->Find("Hips/Knee")->LocalPosition().y, -0.4f);
}

TEST_F(EffectsTest, ExtraGravityDoublesAFallAndASleepingBodyHangs) {
    const auto drop = [this](int x, const char* helper) {
        return Spawn(fmt::format("{{position: [{}, 0, 0], components: [Rigidbody, SphereCollider, {}]}}", x, helper))
            ->Get<Rigidbody>();
    };
    const auto plain = drop(0, "Rotator");
    const auto heavy = drop(5, "PhysicsGravity");
    const auto asleep = drop(10, "RB_Sleep");
    RunFor(0.5);
    EXPECT_LT(plain->Velocity().y, -1);
    EXPECT_NEAR(heavy->Velocity().y, 2 * plain->Velocity().y, 0.01f);
    EXPECT_EQ(asleep->Position().y, 0);
}

}  // namespace
